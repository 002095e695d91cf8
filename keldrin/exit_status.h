// keldrin's exit statuses.
#pragma once

inline constexpr int kExitClean = 0;
// A finding (a problem, a missing, broken, duplicated or drifted channel) or
// a failure.
inline constexpr int kExitFindings = 1;
inline constexpr int kExitUsage = 2;
// The queue manager (or, for a command that reads one, a file) could not be
// read.
inline constexpr int kExitUnreadable = 3;
