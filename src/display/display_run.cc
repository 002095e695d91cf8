#include "display/display_run.h"

#include "base/print_line.h"
#include "base/x_exception.h"
#include "display/state_data_report.h"
#include "mq/mq_message.h"
#include "mq/state_queue_identity.h"

namespace {

struct MessageKind {
  const char* heading;
  const char* duplicateText;
};

constexpr MessageKind kBootstrap{
    "BOOTSTRAP Message Contents:",
    " ERROR - State queue has multiple Bootstrap messages for channel "};
constexpr MessageKind kVolatile{"VOLATILE Message Contents:",
                                " ERROR - State queue has multiple Volatile messages for channel "};

// Shows every message with `correlId`; returns how many there were. Each
// kind's search starts at the head of the queue, so a Volatile message that
// stands before the Bootstrap message is found too.
int showMessages(StateQueue& stateQueue, KeldrinStateData& record, const CorrelationId& correlId,
                 const MessageKind& kind, MqMessage& message) {
  int found = 0;
  BrowseFrom from = BrowseFrom::kStart;
  while (stateQueue.browseNextMessage(correlId, message, from)) {
    from = BrowseFrom::kCursor;
    if (found > 0) {
      printLine("\n" + std::string(kind.duplicateText) + stateQueue.getChannelName() + "\n");
    }
    ++found;
    printLine(" ");
    printLine(kind.heading);
    showStateData(message, record);
  }
  return found;
}

}  // namespace

void displayStateQueue(StateQueue& stateQueue, KeldrinStateData& record) {
  // The queue may be another than the channel's own (-q); the messages are
  // always the channel's.
  setStateQueueCorrelIds(stateQueue, stateQueueIdentity(stateQueue.getChannelName()));
  stateQueue.setOpenMode(StateQueue::kOpenForDisplay);

  printLine("State Queue name is " + stateQueue.getQueueName());
  // The record is never filled in a display, so the first in-use answer ends
  // the run.
  if (!stateQueue.openStateQueue(record.getMaxNumberOfInUseAttempts())) {
    raiseCheckFailure("State queue " + stateQueue.getQueueName() + " does not exist");
  }
  MqMessage message;
  if (showMessages(stateQueue, record, stateQueue.getBootstrapCorrelId(), kBootstrap, message) ==
      0) {
    raiseCheckFailure("Error - Bootstrap message does not exist");
  }
  if (showMessages(stateQueue, record, stateQueue.getVolatileCorrelId(), kVolatile, message) == 0) {
    printLine(" ");
    printLine("Volatile Message does not exist");
  }
  stateQueue.closeStateQueue();
}
