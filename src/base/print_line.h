// Every line the program prints goes through printLine: the text, a line end,
// then a flush of standard output.
#pragma once

#include <string_view>

void printLine(std::string_view text);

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
