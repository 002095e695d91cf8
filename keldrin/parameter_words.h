// The parameter-file words for the coded settings, as a load reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// "no", "info", "debug" for 0, 1, 3; nothing for a level no word loads.
std::optional<std::string> traceLevelParameter(int32_t level);
// "no", "yes", "mq" for 0, 1, 3; nothing for a flag no word loads.
std::optional<std::string> eventFlagParameter(int32_t flag);
