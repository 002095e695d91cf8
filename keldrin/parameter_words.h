// The parameter-file words for the coded settings, as a load reads them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// "no", "info", "debug" for 0, 1, 3; nothing for a level no word loads.
std::optional<std::string> traceLevelParameter(int32_t level);
// "no", "yes", "mq" for 0, 1, 3; nothing for a flag no word loads.
std::optional<std::string> eventFlagParameter(int32_t flag);

// A field's value as the table and the drift lines show it: the parameter
// word for TraceLevel and EventFlag where one loads it, else the value as it
// stands in the state data.
std::string fieldValueText(std::string_view field, const std::string& value);
