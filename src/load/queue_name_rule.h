// The names a queue manager accepts for a queue: 1 to 48 characters of
// A-Z a-z 0-9 . / _ %.
#pragma once

#include <optional>
#include <string>
#include <string_view>

inline constexpr size_t kMaxQueueNameLength = 48;

// Why `name` is not a valid queue name, or nothing when it is.
std::optional<std::string> queueNameFault(std::string_view name);
