/*
 * Runs the program. runProgram prints the banner and answers a missing first argument, "?",
 * "--help" and "--version" itself. It runs everything else through reportFailures, which parses
 * the command line, runs the chosen operation and disconnects, and turns any exception into one
 * error line and an exit status.
 */
#include "app/run_program.h"

#include <string_view>

#include "app/command_line.h"
#include "app/process_objects.h"
#include "app/usage.h"
#include "base/print_line.h"
#include "base/x_exception.h"
#include "display/display_run.h"
#include "load/load_run.h"

namespace {

// Anything other than a load is a display, because parseCommandLine sets runMode to one of those
// two before it returns true.
void runOperation(ProcessObjects& objects) {
  if (objects.runMode == kRunModeLoad) {
    runLoad(*objects.parameterFile, *objects.stateQueue, *objects.stateData,
            objects.connection.queueManagerName(), objects.clearAllMessages);
  } else {
    displayStateQueue(*objects.stateQueue, *objects.stateData);
  }
}

}  // namespace

int reportFailures(const std::function<int()>& operation) {
  try {
    return operation();
  } catch (const X_Exception& exception) {
    printLine("Ended with error: " + exception.getFullText());
    return kExitError;
  } catch (...) {
    printLine("???");
    return kExitUnexpected;
  }
}

int runProgram(int argc, const char* const* argv) {
  printLine(kBanner);
  // Checking argc first keeps argv[1] from being read when no argument was given.
  const std::string_view first = argc < 2 ? std::string_view() : argv[1];
  if (argc < 2 || first == "?" || first == "--help") {
    printUsage();
    return kExitSuccess;
  }
  // The banner just printed is the version.
  if (first == "--version") return kExitSuccess;
  // The objects outlive the report of a failure; when they go, whatever the
  // failed run left uncommitted is backed out.
  ProcessObjects objects;
  return reportFailures([&] {
    if (!parseCommandLine(objects, argc, argv)) return kExitSuccess;
    runOperation(objects);
    objects.connection.disconnectQueueManager();
    return kExitSuccess;
  });
}
