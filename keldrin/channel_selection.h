// The channels that a status or an export is about: named on the command
// line, or those of a parameter file together with the Bootstrap message a
// load of it would put.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct SelectedChannel {
  std::string channel;
  // From a parameter file: the text of the Bootstrap message its load would
  // put. When a channel is defined twice, the later definition's, as the
  // load leaves it.
  std::optional<std::string> expected;
};

// Reads the parameter file as a load on `queueManagerName` would. A file
// with errors selects nothing: its errors are printed on standard error, in
// the form of keldrin check, and the result is empty.
std::optional<std::vector<SelectedChannel>> channelsOfParameterFile(
    const std::string& fileName, const std::string& queueManagerName);

std::vector<SelectedChannel> namedChannels(const std::vector<std::string>& channels);
