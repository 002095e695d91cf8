// Character classes and case folding on ASCII only, whatever the locale says:
// the command line, the parameter file and the state data are read as bytes.
#pragma once

#include <string>
#include <string_view>

// Blank, tab, line feed, carriage return, vertical tab or form feed.
inline bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

inline char toLowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string toLowerAscii(std::string text) {
  for (char& c : text) c = toLowerAscii(c);
  return text;
}

inline bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (toLowerAscii(a[i]) != toLowerAscii(b[i])) return false;
  }
  return true;
}
