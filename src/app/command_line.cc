/*
 * Turns the argument vector into a run. parseCommandLine builds fresh state data, a state queue
 * and an argument parser in ProcessObjects, and rejects a command line that names neither or both
 * of -l and -d. It passes the chosen mode to readLoadOptions or readDisplayOptions, then reads the
 * shared -qm and -s options and calls rejectStrayNames. The queue manager is connected last, after
 * every option has been read and checked.
 */
#include "app/command_line.h"

#include "app/usage.h"
#include "base/print_line.h"
#include "base/x_exception.h"
#include "load/parameter_file.h"
#include "mq/state_queue_identity.h"

namespace {

void readLoadOptions(ProcessObjects& objects) {
  objects.runMode = kRunModeLoad;
  std::string fileName;
  // -pf is required for a load. Its value names the file that readParameterFile loads into a
  // parser of its own, which objects keeps for runLoad.
  if (objects.commandLine->getValue("-pf", fileName) == 0) {
    raiseCheckFailure("Error - No Parameter File value was specified");
  }
  objects.parameterFile = std::make_unique<X_ArgumentParser>(parameterParser());
  readParameterFile(*objects.parameterFile, fileName);
  printLine("Load State Queues\n");
}

void readDisplayOptions(ProcessObjects& objects) {
  objects.runMode = kRunModeDisplay;
  X_ArgumentParser& commandLine = *objects.commandLine;
  StateQueue& stateQueue = *objects.stateQueue;
  std::string channelName;
  if (commandLine.getValue("-sc", channelName) == 0) {
    raiseCheckFailure("Error - ServerConnection channel name must be provided");
  }
  stateQueue.setChannelName(channelName);
  std::string queueName;
  if (commandLine.getValue("-q", queueName) != 0) {
    stateQueue.setQueueName(queueName);
  } else {
    // Without -q the queue name is derived from the channel name, so the channel name must be
    // stored first.
    stateQueue.setQueueName(stateQueueIdentity(stateQueue.getChannelName()).queueName);
  }
  printLine("Display State Queue for SvrConn Channel " + stateQueue.getChannelName() + "\n");
}

void rejectStrayNames(ProcessObjects& objects) {
  std::vector<std::string> strayNames;
  if (!objects.commandLine->getStrayNames(&strayNames)) return;
  std::string list;
  for (const std::string& name : strayNames) list += name + " ";
  // The wording depends on runMode, which the mode readers have already set.
  raiseCheckFailure(
      std::string(objects.runMode == kRunModeLoad
                      ? "Error - The following arguments are illegal for a load operation: "
                      : "Error - The following arguments are illegal for a display operation: ") +
      list);
}

}  // namespace

bool parseCommandLine(ProcessObjects& objects, int argc, const char* const* argv) {
  // Resetting here means each call starts from defaults, so a display run leaves parameterFile
  // empty.
  objects.parameterFile.reset();
  objects.clearAllMessages = false;
  objects.modelQueueName = kModelQueueName;

  objects.stateData = std::make_unique<KeldrinStateData>();
  // The state queue is built from modelQueueName, so that name has to be set before this line.
  objects.stateQueue = std::make_unique<StateQueue>(objects.connection, objects.modelQueueName);
  objects.commandLine = std::make_unique<X_ArgumentParser>(X_ArgumentParser::kSwitchMode, '#');
  X_ArgumentParser& commandLine = *objects.commandLine;

  commandLine.loadFromMainArguments(argc, argv);
  commandLine.setNameValuePairs(true, true);

  if (commandLine.isPresent("-?") != 0) {
    printUsage();
    return false;
  }
  objects.runMode = kRunModeNone;
  const bool load = commandLine.isPresent("-l") != 0;
  const bool display = commandLine.isPresent("-d") != 0;
  if (load && display)
    raiseCheckFailure("Error - Only one of Load and Display arguments can be specified");
  if (!load && !display)
    raiseCheckFailure("Error - Either Load or Display argument must be specified");
  if (load) {
    readLoadOptions(objects);
  } else {
    readDisplayOptions(objects);
  }

  if (commandLine.getValue("-qm", objects.queueManagerName) != 0) {
    printLine("Queue Manager name is " + objects.queueManagerName);
  }
  // -s turns clearing off: without it clearAllMessages is true, and with it false.
  objects.clearAllMessages = commandLine.isPresent("-s") == 0;
  rejectStrayNames(objects);

  objects.connection.connectQueueManager(objects.queueManagerName);
  printLine("QMgr is " + objects.connection.queueManagerName());
  return true;
}
