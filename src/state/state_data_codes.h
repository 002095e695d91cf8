// The codes that the state data's coded fields hold, as the security exit
// reads them.
#pragma once

#include <cstdint>

inline constexpr int32_t kTraceNone = 0;
inline constexpr int32_t kTraceInfo = 1;
inline constexpr int32_t kTraceDebug = 3;

inline constexpr int32_t kEventsOff = 0;
inline constexpr int32_t kEventsOn = 1;
// Events go to the event queue too: both low bits are set.
inline constexpr int32_t kEventsToQueue = 3;

inline constexpr int32_t kEventStateOk = 0;
inline constexpr int32_t kEventStateWarn = 8;
inline constexpr int32_t kEventStateMax = 16;
