/*
 * Turns the coded state-data fields into report words: the event flag by its bits, and the event
 * state and trace level by exact code, with "unknown" for any other value.
 */
#include "state/state_data_words.h"

#include "state/state_data_codes.h"

std::string eventFlagWord(int32_t flag) {
  if (flag == kEventsOff) return "NOT ACTIVE";
  // For example, 7 gives MQ ACTIVE, while 1 or 2 gives ACTIVE.
  if ((flag & kEventsToQueue) == kEventsToQueue) return "MQ ACTIVE";
  return "ACTIVE";
}

std::string eventStateWord(int32_t state) {
  switch (state) {
    case kEventStateOk:
      return "OK";
    case kEventStateWarn:
      return "WARN";
    case kEventStateMax:
      return "MAX";
    default:
      return "unknown";
  }
}

std::string traceLevelWord(int32_t level) {
  switch (level) {
    case kTraceNone:
      return "NONE";
    case kTraceInfo:
      return "INFO";
    case kTraceDebug:
      return "DEBUG";
    default:
      return "unknown";
  }
}
