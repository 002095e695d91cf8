// The 24-byte correlation identifiers of a channel's two messages: the letter
// B (Bootstrap) or V (Volatile), then the channel name, zero-filled, and cut
// to 24 bytes when longer.
#pragma once

#include <array>
#include <cstddef>
#include <string>

using CorrelationId = std::array<unsigned char, 24>;
using MessageId = std::array<unsigned char, 24>;

inline constexpr char kBootstrapLetter = 'B';
inline constexpr char kVolatileLetter = 'V';

// Copies at most 24 bytes of `bytes` over the start of `id`; the bytes it does
// not reach keep their value.
void copyCorrelationId(CorrelationId& id, const void* bytes, size_t length);

std::string correlationIdText(char letter, const std::string& channelName);
