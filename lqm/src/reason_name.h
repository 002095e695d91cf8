// Names of the reason codes that lqm answers, for messages to people.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lqm {

// "MQRC_OBJECT_IN_USE" for 2042; empty for a code lqm does not answer.
std::string_view reasonName(int32_t reason);

// "reason 2042 MQRC_OBJECT_IN_USE"; without the name for an unknown code.
std::string describeReason(int32_t reason);

}  // namespace lqm
