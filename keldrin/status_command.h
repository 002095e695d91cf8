// keldrin status: what each channel's state queue holds, browsing only.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "channel_status.h"

struct StatusOptions {
  // Empty: the default queue manager.
  std::string queueManager;
  // The channels of this parameter file, compared with what its load would
  // put, and those the queue manager holds that it lacks; or every channel
  // the queue manager holds (`all`); or `channels`.
  std::string parameterFile;
  bool all = false;
  std::vector<std::string> channels;
  // How long to wait for the command server's list of channels.
  std::chrono::seconds wait{5};
  // A channel at this connection state or beyond is a finding; kUnknown:
  // the state is shown, not judged.
  ConnectionState failOn = ConnectionState::kUnknown;
  // Only the channels with findings.
  bool problems = false;
  // One JSON object per channel per line instead of the table.
  bool json = false;
  // Every column, and the reasons behind the findings below the table.
  bool wide = false;
  bool noHeaders = false;
};

// The exit status: 1 when any channel has a finding or the file has errors,
// 3 when the queue manager or the file cannot be read.
int runStatus(const StatusOptions& options);
