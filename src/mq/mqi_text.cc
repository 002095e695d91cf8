/*
 * Converts between strings and the interface's fixed-width, blank-padded fields.
 */
#include "mq/mqi_text.h"

#include <cstring>

bool fillField(char* field, size_t size, std::string_view text) {
  if (text.size() > size) return false;
  std::memset(field, ' ', size);
  std::memcpy(field, text.data(), text.size());
  return true;
}

std::string fieldText(const char* field, size_t size) {
  std::string text(field, strnlen(field, size));
  // For an all-blank field, npos + 1 wraps to 0 and the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}
