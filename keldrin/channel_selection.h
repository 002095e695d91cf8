// The channels that a status or an export is about: named on the command
// line, those of a parameter file together with the Bootstrap message a load
// of it would put, or every channel the queue manager holds.
#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "mq/queue_manager_connection.h"

struct SelectedChannel {
  std::string channel;
  // From a parameter file: the text of the Bootstrap message its load would
  // put. When a channel is defined twice, the later definition's, as the
  // load leaves it.
  std::optional<std::string> expected;
  // Held by the queue manager, but not in the parameter file.
  bool notInFile = false;
};

struct ChannelSelection {
  std::vector<SelectedChannel> channels;
  // The parameter file has errors, printed on standard error in the form of
  // keldrin check; `channels` holds its definitions that have none.
  bool fileErrors = false;
  // The parameter file as a whole could not be read (printed the same way);
  // nothing is selected.
  bool fileUnreadable = false;
  // The channels of the file's definitions with errors: in the file, though
  // not selected.
  std::set<std::string> channelsWithErrors;
};

// Reads the parameter file as a load on `queueManagerName` would.
ChannelSelection channelsOfParameterFile(const std::string& fileName,
                                         const std::string& queueManagerName);

std::vector<SelectedChannel> namedChannels(const std::vector<std::string>& channels);

// Every channel the queue manager holds, sorted by name. Raises X_Exception
// when its command server does not answer within `wait`.
std::vector<SelectedChannel> allChannels(QueueManagerConnection& connection,
                                         std::chrono::seconds wait);

// Adds the channels the queue manager holds that `selection` lacks, marked
// as not in the file.
void addChannelsNotInFile(ChannelSelection& selection, QueueManagerConnection& connection,
                          std::chrono::seconds wait);
