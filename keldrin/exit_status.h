// keldrin's exit statuses.
#pragma once

inline constexpr int kExitClean = 0;
// A finding (a problem, a missing, broken, duplicated or drifted channel) or
// a failure.
inline constexpr int kExitFindings = 1;
inline constexpr int kExitUsage = 2;
