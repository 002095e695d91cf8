// Reads a parameter file exactly as a load does, without a queue manager, and
// reports every problem with its line instead of stopping at the first.
#pragma once

#include <string>
#include <vector>

#include "diagnostic.h"

struct ParameterFileCheck {
  // The ChannelDefinitions the load would process; 0 when the file as a
  // whole fails.
  size_t definitionCount = 0;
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
