// The 24-byte correlation and message identifiers of the interface.
#pragma once

#include <array>
#include <cstddef>

using CorrelationId = std::array<unsigned char, 24>;
using MessageId = std::array<unsigned char, 24>;

// Copies at most 24 bytes of `bytes` over the start of `id`; the bytes it does
// not reach keep their value.
void copyCorrelationId(CorrelationId& id, const void* bytes, size_t length);
