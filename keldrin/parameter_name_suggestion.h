// The known name that a misspelt one most likely meant: a parameter of the
// parameter file, or a keldrin command.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The closest of `known` to `name`, compared regardless of case, when it is
// close enough to be a slip of the keyboard or a shortened name of at least
// `shortestPrefix` letters.
std::optional<std::string> closestName(std::string_view name,
                                       const std::vector<std::string_view>& known,
                                       size_t shortestPrefix);

// The closest of the load's parameter names (or the ChannelParameters:
// keyword) to `name`, compared regardless of case, when it is close enough to
// be a slip of the keyboard.
std::optional<std::string> closestParameterName(std::string_view name);
