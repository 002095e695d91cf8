#include "command_output.h"

#include <algorithm>
#include <iostream>

#include "reason_name.h"

namespace lqm {

int fail(const std::string& message) {
  std::cerr << "lqm: " << message << std::endl;
  return kExitFailure;
}

int report(const Status& status, const std::string& action) {
  if (status.ok()) return 0;
  return failWith(action, status.message(), status.reason());
}

// An empty text drops the colon: action "cannot list queues" with no text prints "cannot list
// queues (" + describeReason(reason) + ")".
int failWith(const std::string& action, const std::string& text, int32_t reason) {
  return fail(action + (text.empty() ? "" : ": " + text) + " (" + describeReason(reason) + ")");
}

std::string formatTable(const std::vector<std::vector<std::string>>& rows) {
  std::vector<size_t> widths;
  for (const auto& row : rows) {
    // Rows may differ in length: widths grows to the longest row, and each column's width is its
    // widest cell among the rows that have it.
    widths.resize(std::max(widths.size(), row.size()), 0);
    for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  std::string out;
  for (const auto& row : rows) out += formatRow(row, widths);
  return out;
}

std::string formatRow(const std::vector<std::string>& row, const std::vector<size_t>& widths) {
  std::string line;
  for (size_t i = 0; i < row.size(); ++i) {
    line += row[i];
    size_t width = i < widths.size() ? widths[i] : 0;
    // A row's last cell gets no padding, so lines carry no trailing blanks; any other cell is
    // followed by width + 2 - length blanks, e.g. "ab" in a column of width 5 gets 5.
    if (i + 1 < row.size()) line.append(std::max(width, row[i].size()) + 2 - row[i].size(), ' ');
  }
  return line + '\n';
}

std::string escapeBytes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    // A backslash is escaped as well, so every backslash in the output starts an escape and the
    // text reads back unambiguously.
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

std::string hexBytes(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
  }
  return out;
}

std::string_view textUpToZero(std::string_view bytes) {
  // find returns npos when there is no zero byte; min turns that into the whole view.
  return bytes.substr(0, std::min(bytes.find('\0'), bytes.size()));
}

}  // namespace lqm
