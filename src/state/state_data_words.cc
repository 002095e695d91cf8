#include "state/state_data_words.h"

std::string eventFlagWord(int32_t flag) {
  if (flag == 0) return "NOT ACTIVE";
  if ((flag & 3) == 3) return "MQ ACTIVE";
  return "ACTIVE";
}

std::string eventStateWord(int32_t state) {
  switch (state) {
    case 0:
      return "OK";
    case 8:
      return "WARN";
    case 16:
      return "MAX";
    default:
      return "unknown";
  }
}

std::string traceLevelWord(int32_t level) {
  switch (level) {
    case 0:
      return "NONE";
    case 1:
      return "INFO";
    case 3:
      return "DEBUG";
    default:
      return "unknown";
  }
}
