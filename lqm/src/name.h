// Names of queue managers and queues, and their file-system form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lqm {

inline constexpr size_t kMaxNameLength = 48;

// 1 to 48 characters from A-Z a-z 0-9 . / _ %
bool isValidName(std::string_view name);

// Every byte outside [A-Za-z0-9_] becomes %XX, so that the result is a single
// path component that is never "." or ".." and holds no "/", whatever the input.
std::string encodeName(std::string_view name);

// The inverse of encodeName; nothing for text that encodeName cannot produce.
std::optional<std::string> decodeName(std::string_view encoded);

}  // namespace lqm
