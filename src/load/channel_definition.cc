/*
 * Reads one ChannelDefinition through readChannelSettings with a ThrowFirstError reporter, so the
 * first error ends the reading; it then derives the state queue's queue name and correlation
 * identifiers from the channel name and prints a summary. The settings come first because they
 * yield the channel name that storeChannelName needs, and the summary comes last because it prints
 * both the queue's names and the record.
 */
#include "load/channel_definition.h"

#include "base/print_line.h"
#include "load/channel_problems.h"
#include "load/channel_settings.h"
#include "mq/state_queue_identity.h"
#include "state/state_data_codes.h"

namespace {

void storeChannelName(const std::string& channel, StateQueue& stateQueue) {
  // The queue name and both correlation identifiers follow from the channel name alone.
  const StateQueueIdentity identity = stateQueueIdentity(channel);
  stateQueue.setChannelName(channel);
  stateQueue.setQueueName(identity.queueName);
  setStateQueueCorrelIds(stateQueue, identity);
}

void printSummary(const StateQueue& stateQueue, const KeldrinStateData& record) {
  printLine("SvrConn channel name is " + stateQueue.getChannelName());
  printLine("Queue name is " + stateQueue.getQueueName());
  printLine("Max Number of Connections is " + std::to_string(record.getMaxConnections()));
  printLine("Max Number of In Use Attempts is " +
            std::to_string(record.getMaxNumberOfInUseAttempts()));
  printLine("Frequency of PCF checks is " + std::to_string(record.getFrequencyOfPCFChecks()));
  printLine("LogFile Directory is " + record.getLogFileDirectory());
  printLine("LogFile Name is " + record.getLogFileName());
  // A trace level other than info or debug is reported as inactive logging.
  switch (record.getTraceLevel()) {
    case kTraceInfo:
      printLine("TraceLevel is info");
      break;
    case kTraceDebug:
      printLine("TraceLevel is debug");
      break;
    default:
      printLine("Trace logging is inactive");
      break;
  }
  // With events off nothing about events is printed; any other flag but the to-queue one reports
  // events active without an event queue.
  if (record.getEventFlag() == kEventsOff) return;
  printLine("Event reporting is active");
  if (record.getEventFlag() == kEventsToQueue) {
    printLine("Event reporting to event queue is active.");
    printLine("Event Queue is " + record.getEventQueue());
  } else {
    printLine("Event reporting to event queue is inactive");
  }
}

}  // namespace

void readChannelDefinition(X_ArgumentParser& definition, StateQueue& stateQueue,
                           KeldrinStateData& record, const std::string& queueManagerName) {
  ThrowFirstError problems;
  std::string channel;
  readChannelSettings(definition, queueManagerName, channel, record, problems);
  storeChannelName(channel, stateQueue);
  printSummary(stateQueue, record);
}
