// What the lqm commands print: failure lines, aligned tables, and bytes made
// readable.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "status.h"

namespace lqm {

inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// Prints "lqm: " + message on standard error and returns kExitFailure.
int fail(const std::string& message);
// 0 for a good status; otherwise fails with action, message and reason.
int report(const Status& status, const std::string& action);
// Fails with "action: text (reason ...)", or "action (reason ...)" without a text.
int failWith(const std::string& action, const std::string& text, int32_t reason);

// Columns padded to their widest cell, two blanks apart; one line per row.
std::string formatTable(const std::vector<std::vector<std::string>>& rows);
// One line of such a table, given the widths of its columns.
std::string formatRow(const std::vector<std::string>& row, const std::vector<size_t>& widths);

// Printable ASCII as it is; a backslash, control or non-ASCII byte as \xNN.
std::string escapeBytes(std::string_view bytes);
// Two lower-case hex digits per byte.
std::string hexBytes(std::string_view bytes);
// The text up to the first zero byte.
std::string_view textUpToZero(std::string_view bytes);

}  // namespace lqm
