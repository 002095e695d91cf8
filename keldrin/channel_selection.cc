/*
 * Builds the list of channels that status and export work on, from a parameter file, from names
 * given on the command line, or from the queue manager's state queues. For a file, its error
 * diagnostics go to standard error and set fileErrors. Its valid definitions are kept once per
 * channel name, at the place of the first and with the formatted record of the last.
 * addChannelsNotInFile reads both `channels` and `channelsWithErrors`, so it belongs after
 * channelsOfParameterFile.
 */
#include "channel_selection.h"

#include <iostream>
#include <map>

#include "loaded_channels.h"
#include "parameter_file_check.h"

ChannelSelection channelsOfParameterFile(const std::string& fileName,
                                         const std::string& queueManagerName) {
  const ParameterFileCheck check = checkParameterFile(fileName, queueManagerName);
  ChannelSelection selection;
  for (const Diagnostic& diagnostic : check.diagnostics) {
    if (!diagnostic.error) continue;
    std::cerr << formatDiagnostic(fileName, diagnostic) << "\n";
    selection.fileErrors = true;
  }
  // Unreadable needs errors and not a single definition; a file whose every definition is invalid
  // still has definitions, so it only counts as having errors.
  selection.fileUnreadable = selection.fileErrors && check.definitions.empty();
  std::map<std::string, size_t> positions;
  for (const CheckedDefinition& definition : check.definitions) {
    if (!definition.valid) {
      // Invalid definitions that name a channel are kept so that addChannelsNotInFile does not
      // report them as missing from the file; nameless ones cannot be matched and are dropped.
      if (!definition.channel.empty()) selection.channelsWithErrors.insert(definition.channel);
      continue;
    }
    const std::string expected = definition.record.format();
    // emplace leaves an existing entry alone, so for definitions A, B, A the vector stays [A, B],
    // and A keeps index 0.
    const auto [position, first] = positions.emplace(definition.channel, selection.channels.size());
    if (first) {
      selection.channels.push_back({definition.channel, expected});
    } else {
      // The later definition's text replaces the earlier one, as the load would leave it.
      selection.channels[position->second].expected = expected;
    }
  }
  return selection;
}

std::vector<SelectedChannel> namedChannels(const std::vector<std::string>& channels) {
  std::vector<SelectedChannel> selected;
  for (const std::string& channel : channels) selected.push_back({channel, std::nullopt});
  return selected;
}

std::vector<SelectedChannel> allChannels(QueueManagerConnection& connection,
                                         std::chrono::seconds wait) {
  return namedChannels(loadedChannels(connection, wait));
}

void addChannelsNotInFile(ChannelSelection& selection, QueueManagerConnection& connection,
                          std::chrono::seconds wait) {
  // Starting from the channels with errors makes them count as in the file.
  std::set<std::string> inFile = selection.channelsWithErrors;
  for (const SelectedChannel& selected : selection.channels) inFile.insert(selected.channel);
  for (const std::string& channel : loadedChannels(connection, wait)) {
    // Appended after the file's channels, in the order loadedChannels gives.
    if (!inFile.contains(channel)) selection.channels.push_back({channel, std::nullopt, true});
  }
}
