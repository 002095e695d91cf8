/*
 * Runs keldrin export. It connects, takes channels from a file, from --all or from names, and
 * browses each channel's state queue. A queue with exactly one Bootstrap message goes through
 * exportChannel to give definition lines. Channels that cannot be exported are reported on
 * standard error and left out, which makes the exit status 1. Blocks are printed one after
 * another, with a blank line between them.
 */
#include "export_command.h"

#include <iostream>

#include "base/print_line.h"
#include "channel_export.h"
#include "channel_selection.h"
#include "channel_state.h"
#include "exit_status.h"
#include "mq/reason_text.h"
#include "mqi/mqi.h"
#include "utc_time.h"

namespace {

// The channel's definition lines, or why there are none.
ChannelExport exportState(const ChannelState& state, const std::string& queueManagerName) {
  ChannelExport result;
  result.channel = state.channel;
  // Checked in order: missing queue, failed browse, no Bootstrap message, more than one. Only a
  // single Bootstrap message is exported.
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
  std::vector<SelectedChannel> channels;
  if (!options.parameterFile.empty()) {
    ChannelSelection selection = channelsOfParameterFile(options.parameterFile, queueManagerName);
    // channelsOfParameterFile has already printed the errors; a file with any error exports
    // nothing, even its valid definitions.
    if (selection.fileUnreadable) return kExitUnreadable;
    if (selection.fileErrors) return kExitFindings;
    channels = std::move(selection.channels);
  } else if (options.all) {
    channels = allChannels(connection, options.wait);
  } else {
    channels = namedChannels(options.channels);
  }

  if (options.header) {
    printLine("# keldrin export of queue manager " + queueManagerName + " at " + utcNow());
  }
  bool findings = false;
  // A blank line comes before each block except the first. The header counts as the first, so the
  // first block after a header gets one too.
  bool first = !options.header;
  for (const SelectedChannel& selected : channels) {
    const ChannelExport exported =
        exportState(browseChannelState(connection, selected.channel), queueManagerName);
    // No lines means the channel failed; it does not take part in the blank-line spacing.
    if (exported.lines.empty()) {
      std::cerr << "keldrin: " << exported.channel << ": " << exported.problem << "\n";
      findings = true;
      continue;
    }
    if (!first) printLine("");
    first = false;
    for (const std::string& line : exported.lines) printLine(line);
  }
  connection.disconnectQueueManager();
  return findings ? kExitFindings : kExitClean;
}
