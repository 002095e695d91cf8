// Every line the program prints goes through printLine: the text and a line
// end, kept in standard output's buffer until flushOutput() or the end of the
// program, so that a run writes a whole step's lines at once.
#pragma once

#include <string_view>

void printLine(std::string_view text);
// Writes what printLine has kept: at the end of each step of a run, and
// before anything that may wait.
void flushOutput();

// While one lives, printLine prints nothing. keldrin apply runs the load's own
// steps for each channel; their progress lines would bury its one line per
// channel.
class SilencedLines {
 public:
  SilencedLines();
  ~SilencedLines();
  SilencedLines(const SilencedLines&) = delete;
  SilencedLines& operator=(const SilencedLines&) = delete;
};
