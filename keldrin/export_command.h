// keldrin export: a parameter file that reproduces each channel's current
// Bootstrap message.
#pragma once

#include <chrono>
#include <string>
#include <vector>

struct ExportOptions {
  // Empty: the default queue manager.
  std::string queueManager;
  // The channels of this parameter file, in file order; or every channel the
  // queue manager holds (`all`), by name; or `channels`, in their order.
  std::string parameterFile;
  bool all = false;
  std::vector<std::string> channels;
  // How long to wait for the command server's list of channels.
  std::chrono::seconds wait{5};
  // A first comment line with the queue manager's name and the time; without
  // it the output of an unchanged queue manager is the same each time.
  bool header = false;
};

// The exit status: 1 when a channel could not be exported (it is left out,
// with the reason on standard error) or the file has errors; 3 when the queue
// manager or the file cannot be read.
int runExport(const ExportOptions& options);
