// Reads and checks the command line, fills the run's settings, reads the
// parameter file of a load, and connects to the queue manager.
#pragma once

#include "app/process_objects.h"

// True when an operation is to run; false when "-?" printed the usage text.
bool parseCommandLine(ProcessObjects& objects, int argc, const char* const* argv);
