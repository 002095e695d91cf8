// A reason code rendered as its symbolic name, e.g. 2085 as
// "MQRC_UNKNOWN_OBJECT_NAME"; a code outside the table as "unknown (<code>)".
#pragma once

#include <cstdint>
#include <string>

std::string reasonText(int32_t reason);
