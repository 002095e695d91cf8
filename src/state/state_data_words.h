// The words the reports show for the coded fields of the state data.
#pragma once

#include <cstdint>
#include <string>

// "NOT ACTIVE" for 0, "MQ ACTIVE" when both low bits are set, else "ACTIVE".
std::string eventFlagWord(int32_t flag);
// "OK", "WARN", "MAX" for 0, 8, 16; "unknown" otherwise.
std::string eventStateWord(int32_t state);
// "NONE", "INFO", "DEBUG" for 0, 1, 3; "unknown" otherwise.
std::string traceLevelWord(int32_t level);
