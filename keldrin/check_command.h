// keldrin check: every problem of each parameter file, one line each, and a
// summary line per file that could be read.
#pragma once

#include <string>
#include <vector>

struct CheckOptions {
  std::vector<std::string> files;
  // Warnings count as findings.
  bool strict = false;
};

// The exit status.
int runCheck(const CheckOptions& options);
