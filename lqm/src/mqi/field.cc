/*
 * Copies MQLONGs, raw bytes and blank-padded text to and from a caller's structure at byte offsets
 * through memcpy, so the structure needs no particular alignment or layout beyond those offsets.
 * structureVersion checks the StrucId and reads the version stored right after it. Callers use
 * that version to decide which later fields they may touch.
 */
#include "field.h"

#include <algorithm>
#include <cstring>

namespace lqm::mqi {

MQLONG readLong(const void* structure, size_t offset) {
  MQLONG value;
  readBytes(structure, offset, &value, sizeof value);
  return value;
}

void writeLong(void* structure, size_t offset, MQLONG value) {
  writeBytes(structure, offset, &value, sizeof value);
}

void readBytes(const void* structure, size_t offset, void* bytes, size_t length) {
  std::memcpy(bytes, static_cast<const char*>(structure) + offset, length);
}

void writeBytes(void* structure, size_t offset, const void* bytes, size_t length) {
  std::memcpy(static_cast<char*>(structure) + offset, bytes, length);
}

std::string readText(const void* structure, size_t offset, size_t length) {
  const char* field = static_cast<const char*>(structure) + offset;
  // The text stops at the first NUL, then loses its trailing blanks. For example, "AB  \0x" with
  // length 6 gives "AB". An all-blank field gives "", because find_last_not_of returns npos and
  // npos + 1 wraps to 0.
  std::string text(field, std::find(field, field + length, '\0'));
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

void writeText(void* structure, size_t offset, size_t length, std::string_view text) {
  char* field = static_cast<char*>(structure) + offset;
  // No NUL is written. "ABC" into 5 bytes becomes "ABC  ", and text longer than length is cut.
  size_t copied = std::min(length, text.size());
  std::memcpy(field, text.data(), copied);
  std::memset(field + copied, ' ', length - copied);
}

MQLONG structureVersion(const void* structure, const char* id) {
  if (structure == nullptr) return 0;
  if (std::memcmp(structure, id, MQ_STRUC_ID_LENGTH) != 0) return 0;
  // A negative version is clamped to 0, so callers treat it the same as a missing structure.
  return std::max<MQLONG>(readLong(structure, MQ_STRUC_ID_LENGTH), 0);
}

}  // namespace lqm::mqi
