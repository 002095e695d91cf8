// The interface's fixed-length character fields: blank padded, never
// NUL-terminated, and ended early by a NUL.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// False when `text` does not fit `size` characters; the field is then left
// as it was.
bool fillField(char* field, size_t size, std::string_view text);
// The field's text, without the blanks that pad it.
std::string fieldText(const char* field, size_t size);
