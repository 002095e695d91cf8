// A channel's Bootstrap message written back as a ChannelDefinition that a
// load turns into the same message, byte for byte.
#pragma once

#include <string>
#include <vector>

// Like keldrin's other results for one channel: the channel first, then what
// was found, then `problem`, empty when there is none.
struct ChannelExport {
  std::string channel;
  // The definition's lines, the keyword first; empty when the message
  // cannot be reproduced, and `problem` says why.
  std::vector<std::string> lines;
  std::string problem;
};

// Only the parameters that differ from their defaults are written; the log
// file name's default is the one on `queueManagerName`, so a load on another
// queue manager gives that one's default.
ChannelExport exportChannel(const std::string& channel, const std::string& bootstrapText,
                            const std::string& queueManagerName);
