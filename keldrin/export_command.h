// keldrin export: a parameter file that reproduces each channel's current
// Bootstrap message.
#pragma once

#include <string>
#include <vector>

struct ExportOptions {
  // Empty: the default queue manager.
  std::string queueManager;
  // The channels of this parameter file or, when empty, `channels`.
  std::string parameterFile;
  std::vector<std::string> channels;
};

// The exit status: 1 when a channel could not be exported (it is left out,
// with the reason on standard error) or the run fails.
int runExport(const ExportOptions& options);
