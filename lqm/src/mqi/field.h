// The fields of the interface's structures, read and written at their byte
// offsets. A caller's structure may be an older, shorter version than this
// library's definition of it, so no field is reached through a pointer to the
// whole structure, and nothing past the caller's version is ever touched.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "apis.h"

namespace lqm::mqi {

MQLONG readLong(const void* structure, size_t offset);
void writeLong(void* structure, size_t offset, MQLONG value);

void readBytes(const void* structure, size_t offset, void* bytes, size_t length);
void writeBytes(void* structure, size_t offset, const void* bytes, size_t length);

// A character field: its text ends at the first NUL, and the blanks that pad
// it are not part of it.
std::string readText(const void* structure, size_t offset, size_t length);
// Writes `text` blank padded to `length` (cut if longer).
void writeText(void* structure, size_t offset, size_t length, std::string_view text);

// The structure's version, or 0 when it is missing, its StrucId is not `id`
// (four characters) or its version is below 1.
MQLONG structureVersion(const void* structure, const char* id);

}  // namespace lqm::mqi
