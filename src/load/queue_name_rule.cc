/*
 * Checks a queue name and returns the first fault found: emptiness first, then length, then a
 * character outside the set.
 */
#include "load/queue_name_rule.h"

namespace {

bool isQueueNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '/' || c == '_' || c == '%';
}

}  // namespace

std::optional<std::string> queueNameFault(std::string_view name) {
  if (name.empty()) return "it is empty";
  if (name.size() > kMaxQueueNameLength) {
    // A 49-character name, for example, gives "it is 49 characters long, more than 48".
    return "it is " + std::to_string(name.size()) + " characters long, more than 48";
  }
  for (char c : name) {
    if (!isQueueNameCharacter(c)) return "it holds characters other than A-Z a-z 0-9 . / _ %";
  }
  return std::nullopt;
}
