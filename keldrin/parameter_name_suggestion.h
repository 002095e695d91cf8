// The known parameter name that a misspelt one most likely meant.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The closest of the load's parameter names (or the ChannelParameters:
// keyword) to `name`, compared regardless of case, when it is close enough to
// be a slip of the keyboard.
std::optional<std::string> closestParameterName(std::string_view name);
