// Rows of cells in columns, each column as wide as its widest cell.
#pragma once

#include <string>
#include <vector>

// One line per row, the cells two blanks apart, without trailing blanks.
std::vector<std::string> alignedLines(const std::vector<std::vector<std::string>>& rows);
