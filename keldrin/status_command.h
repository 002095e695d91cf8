// keldrin status: what each channel's state queue holds, browsing only.
#pragma once

#include <string>
#include <vector>

struct StatusOptions {
  // Empty: the default queue manager.
  std::string queueManager;
  // The channels of this parameter file, compared with what its load would
  // put; or, when empty, `channels`.
  std::string parameterFile;
  std::vector<std::string> channels;
  // One JSON object per channel per line instead of the table.
  bool json = false;
};

// The exit status: 1 when any channel is missing, unreadable, duplicated,
// broken or drifted, or the run fails.
int runStatus(const StatusOptions& options);
