// The one place where a run ends: the banner, the usage text, the operation,
// and the single report of whatever failure ended it.
#pragma once

#include <functional>

// Exit statuses: a completed run, the usage text and "-?" give 0; a run that
// ends with the "Ended with error: " line gives 1; one that ends with "???" 2.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitError = 1;
inline constexpr int kExitUnexpected = 2;

int runProgram(int argc, const char* const* argv);

// Runs `operation` and returns its status; an X_Exception ends it with the
// line "Ended with error: " + its full text, any other exception with "???".
int reportFailures(const std::function<int()>& operation);
