// The security exit keeps every text of the state data as a C string, so a
// text ends at its first NUL byte, whatever follows it.
#pragma once

#include <string_view>

// `text` up to (not including) its first NUL, or all of it when it has none.
inline std::string_view cString(std::string_view text) {
  return text.substr(0, text.find('\0'));
}
