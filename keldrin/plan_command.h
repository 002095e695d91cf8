// keldrin plan: what a load of a parameter file would change, channel by
// channel, without changing anything.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "channel_plan.h"
#include "mq/queue_manager_connection.h"
#include "parameter_file_check.h"

struct PlanOptions {
  // Empty: the default queue manager.
  std::string queueManager;
  std::string parameterFile;
  // How long to wait for the command server's list of channels.
  std::chrono::seconds wait{5};
  // One JSON object per channel per line instead of the lines of text.
  bool json = false;
};

// A parameter file read as its load on the connected queue manager reads it,
// and the plan of that load.
struct FilePlan {
  ParameterFileCheck file;
  std::vector<ChannelPlan> plans;
};

// Reads the whole file before anything else: a file with errors has them
// printed on standard error, in the form of keldrin check, and gives nothing.
// Then connects `connection` and plans. Raises X_Exception when the queue
// manager cannot be read.
std::optional<FilePlan> planParameterFile(const PlanOptions& options,
                                          QueueManagerConnection& connection);

// One line of the plan or of what apply did: the word, the channel, what
// there is to say, in columns.
std::string planLine(const std::string& word, const std::string& channel,
                     const std::string& detail);

// The exit status: 0, or 1 when the file has errors.
int runPlan(const PlanOptions& options);
