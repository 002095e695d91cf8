// keldrin apply: loads the channels of a parameter file whose state queues a
// load would change, through the load's own steps, and leaves the others and
// their Volatile messages alone.
#pragma once

#include "plan_command.h"

struct ApplyOptions {
  PlanOptions plan;
  // Goes on with the next channel after a failed one.
  bool keepGoing = false;
  // Loads every channel of the file, as dazudezuviv -l does.
  bool all = false;
};

// The exit status: 0, or 1 when the file has errors or a channel failed.
int runApply(const ApplyOptions& options);
