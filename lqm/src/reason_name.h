// Names of reason codes, for messages to people: the platform's one table,
// which the program uses too.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lqm {

// "MQRC_OBJECT_IN_USE" for 2042; empty for a code outside the table.
std::string_view reasonName(int32_t reason);

// "reason 2042 MQRC_OBJECT_IN_USE"; without the name for an unknown code.
std::string describeReason(int32_t reason);

}  // namespace lqm
