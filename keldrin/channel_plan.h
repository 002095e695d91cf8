// What a load of a parameter file would change on a queue manager, channel by
// channel: found by browsing only, so working it out changes nothing.
#pragma once

#include <string>
#include <vector>

#include "channel_status.h"
#include "mq/queue_manager_connection.h"
#include "parameter_file_check.h"

enum class PlanAction { kNew, kChanged, kUnchanged, kNotInFile };

// "new", "changed", "unchanged", "not in file".
const char* planActionWord(PlanAction action);

struct ChannelPlan {
  std::string channel;
  PlanAction action = PlanAction::kNew;
  // For a channel of the file, its definition as the load leaves it: the
  // later one of a channel defined twice.
  const CheckedDefinition* definition = nullptr;
  // For a changed channel, each field whose value the load would change.
  std::vector<FieldDrift> changes;
  // What the fields cannot say (no queue, no Bootstrap message, one that
  // does not read, ...); empty when they say it all.
  std::string note;
};

// The file's channels in file order, then the `loaded` channels that are not
// in it. `file` must have no errors and outlive the plan.
std::vector<ChannelPlan> planChannels(QueueManagerConnection& connection,
                                      const ParameterFileCheck& file,
                                      const std::vector<std::string>& loaded);
