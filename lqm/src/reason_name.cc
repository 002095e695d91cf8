/*
 * Looks reason codes up in the platform's table, turning a missing entry into an empty name, so
 * describeReason prints only the number.
 */
#include "reason_name.h"

#include "mqi/reason_names.h"

namespace lqm {

std::string_view reasonName(int32_t reason) {
  const char* name = mqiReasonName(reason);
  return name == nullptr ? std::string_view() : name;
}

std::string describeReason(int32_t reason) {
  std::string_view name = reasonName(reason);
  std::string text = "reason " + std::to_string(reason);
  if (!name.empty()) text += " " + std::string(name);
  return text;
}

}  // namespace lqm
