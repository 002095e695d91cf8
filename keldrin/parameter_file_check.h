// Reads a parameter file exactly as a load does, without a queue manager, and
// reports every problem with its line instead of stopping at the first.
#pragma once

#include <string>
#include <vector>

#include "diagnostic.h"
#include "state/keldrin_state_data.h"

// One ChannelDefinition as the load would read it.
struct CheckedDefinition {
  // Empty when the definition names no channel.
  std::string channel;
  // The line of its keyword, and its text as the load reads it.
  int line = 0;
  std::string text;
  // What the load would put as the channel's Bootstrap message; only whole
  // when `valid`.
  KeldrinStateData record;
  // No error: the load would put `record`.
  bool valid = false;
};

struct ParameterFileCheck {
  // The ChannelDefinitions the load would process, in file order; none when
  // the file as a whole fails.
  std::vector<CheckedDefinition> definitions;
  // In the order the load meets them; within a ChannelDefinition its errors
  // and warnings in the load's order, then the unknown names, then a channel
  // defined before.
  std::vector<Diagnostic> diagnostics;

  size_t errorCount() const;
  size_t warningCount() const;
};

// `queueManagerName` stands in the default log file names, whose lengths are
// checked.
ParameterFileCheck checkParameterFile(const std::string& fileName,
                                      const std::string& queueManagerName);

// The load's error texts carry a label of their own ("Error - ", "Error: ",
// "ERROR - "); the check's "error:" says it already, so its texts are the
// load's without it.
std::string withoutLoadLabel(const std::string& text);
