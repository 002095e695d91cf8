#include "export_command.h"

#include <time.h>

#include <iostream>

#include "base/print_line.h"
#include "channel_export.h"
#include "channel_selection.h"
#include "channel_state.h"
#include "exit_status.h"
#include "mq/reason_text.h"
#include "mqi/mqi.h"

namespace {

std::string utcNow() {
  const time_t now = time(nullptr);
  struct tm utc;
  gmtime_r(&now, &utc);
  char text[32];
  strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// The channel's definition lines, or why there are none.
ChannelExport exportState(const ChannelState& state, const std::string& queueManagerName) {
  ChannelExport result;
  if (state.reason == MQRC_UNKNOWN_OBJECT_NAME) {
    result.problem = "state queue " + state.queue + " does not exist";
  } else if (state.reason != 0) {
    result.problem =
        "state queue " + state.queue + " cannot be browsed: " + reasonText(state.reason);
  } else if (state.bootstrapTexts.empty()) {
    result.problem = "no Bootstrap message";
  } else if (state.bootstrapTexts.size() > 1) {
    result.problem = std::to_string(state.bootstrapTexts.size()) +
                     " Bootstrap messages; which one a load put is not known";
  } else {
    result = exportChannel(state.channel, state.bootstrapTexts.front(), queueManagerName);
  }
  return result;
}

}  // namespace

int runExport(const ExportOptions& options) {
  QueueManagerConnection connection;
  connection.connectQueueManager(options.queueManager);
  const std::string queueManagerName = connection.queueManagerName();
  std::vector<SelectedChannel> channels = namedChannels(options.channels);
  if (!options.parameterFile.empty()) {
    auto selected = channelsOfParameterFile(options.parameterFile, queueManagerName);
    if (!selected) return kExitFindings;
    channels = std::move(*selected);
  }

  printLine("# keldrin export of queue manager " + queueManagerName + " at " + utcNow());
  bool findings = false;
  for (const SelectedChannel& selected : channels) {
    const ChannelExport exported =
        exportState(browseChannelState(connection, selected.channel), queueManagerName);
    if (exported.lines.empty()) {
      std::cerr << "keldrin: " << selected.channel << ": " << exported.problem << "\n";
      findings = true;
      continue;
    }
    printLine("");
    for (const std::string& line : exported.lines) printLine(line);
  }
  connection.disconnectQueueManager();
  return findings ? kExitFindings : kExitClean;
}
