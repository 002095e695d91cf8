// Signed decimal numbers as the state-data text and the parameter file write
// them: an optional '+' or '-', then decimal digits only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The value of `text`, or nothing when it is not numeric. An empty text and a
// sign alone are numeric and read as 0. A value outside the signed 32-bit range
// is not numeric (it would otherwise wrap to another value).
std::optional<int32_t> parseDecimalNumber(std::string_view text);
