/*
 * Turns the coded TraceLevel and EventFlag numbers back into the parameter-file words a load
 * reads, for display. A value with no word, or any other field, is shown as stored.
 */
#include "parameter_words.h"

#include "base/decimal_number.h"
#include "state/state_data_codes.h"

std::optional<std::string> traceLevelParameter(int32_t level) {
  switch (level) {
    case kTraceNone:
      return "no";
    case kTraceInfo:
      return "info";
    case kTraceDebug:
      return "debug";
    default:
      return std::nullopt;
  }
}

std::optional<std::string> eventFlagParameter(int32_t flag) {
  switch (flag) {
    case kEventsOff:
      return "no";
    case kEventsOn:
      return "yes";
    case kEventsToQueue:
      return "mq";
    default:
      return std::nullopt;
  }
}

std::string fieldValueText(std::string_view field, const std::string& value) {
  const std::optional<int32_t> number = parseDecimalNumber(value);
  std::optional<std::string> word;
  // A value that does not parse as a decimal number keeps its text, and only these two field names
  // are translated.
  if (number && field == "TraceLevel") word = traceLevelParameter(*number);
  if (number && field == "EventFlag") word = eventFlagParameter(*number);
  return word.value_or(value);
}
