/*
 * Writes each line to standard output unless a SilencedLines object is alive; the shared counter
 * lets such guards nest, and printing resumes when the last one ends.
 */
#include "base/print_line.h"

#include <iostream>

namespace {

int silencers = 0;

}  // namespace

void printLine(std::string_view text) {
  if (silencers > 0) return;
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
  std::cout << '\n';
}

void flushOutput() {
  std::cout.flush();
}

SilencedLines::SilencedLines() {
  ++silencers;
}

SilencedLines::~SilencedLines() {
  --silencers;
}
