/*
 * Looks up a reason's symbolic name, falling back to its number.
 */
#include "mq/reason_text.h"

#include "mqi/reason_names.h"

std::string reasonText(int32_t reason) {
  if (const char* name = mqiReasonName(reason)) return name;
  return "unknown (" + std::to_string(reason) + ")";
}
