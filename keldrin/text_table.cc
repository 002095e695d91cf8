/*
 * Builds aligned text in two passes over the rows: the first finds each column's widest cell, the
 * second pads and joins the cells.
 */
#include "text_table.h"

#include <algorithm>

std::vector<std::string> alignedLines(const std::vector<std::vector<std::string>>& rows) {
  std::vector<size_t> widths;
  for (const std::vector<std::string>& row : rows) {
    if (widths.size() < row.size()) widths.resize(row.size());
    for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
  }
  std::vector<std::string> lines;
  for (const std::vector<std::string>& row : rows) {
    std::string line;
    for (size_t i = 0; i < row.size(); ++i) {
      if (i > 0) line += "  ";
      line += row[i];
      // The last cell of a row gets no padding, so a short row adds no trailing blanks.
      if (i + 1 < row.size()) line.append(widths[i] - row[i].size(), ' ');
    }
    // On an all-blank line find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
    // is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}
