/*
 * Handles one channel's state queue through a lazily created MqQueue on the shared connection.
 * Opening creates the queue from the model when it is missing; clearing removes messages under
 * syncpoint, and the Bootstrap put commits, so removal and put take effect together. Display reads
 * browse by correlation identifier. Failures raise with the queue name and reason text. Reset
 * closes and drops the queue object and clears the identifiers and mode, leaving the names.
 */
#include "mq/state_queue.h"

#include <thread>

#include "base/print_line.h"
#include "base/x_exception.h"
#include "mq/reason_text.h"
#include "mqi/mqi.h"
#include "state/keldrin_state_data.h"

namespace {

// A load both removes and puts, so it needs input and output; exclusive input is what makes a
// queue held by the exit answer in use.
constexpr int32_t kLoadOpenOptions = MQOO_INPUT_EXCLUSIVE + MQOO_OUTPUT;

}  // namespace

StateQueue::StateQueue(QueueManagerConnection& connection, std::string modelQueueName)
    : connection_(connection), modelQueueName_(std::move(modelQueueName)) {}

StateQueue::~StateQueue() = default;

void StateQueue::setBootstrapCorrelId(const void* bytes, size_t length) {
  copyCorrelationId(bootstrapCorrelId_, bytes, length);
}

void StateQueue::setVolatileCorrelId(const void* bytes, size_t length) {
  copyCorrelationId(volatileCorrelId_, bytes, length);
}

MqQueue& StateQueue::getQueue() {
  // Later calls reuse this object, so the handle opened here serves the clear, the put and the
  // close.
  if (!queue_) queue_ = std::make_unique<MqQueue>(connection_);
  return *queue_;
}

bool StateQueue::openStateQueue(int32_t maxNumberOfInUseAttempts) {
  MqQueue& queue = getQueue();
  queue.setConnectionReference(connection_);
  queue.setName(queueName_);
  // Only kOpenForDisplay browses; any other mode, 0 included, opens for load.
  queue.setOpenOptions(openMode_ == kOpenForDisplay ? MQOO_BROWSE : kLoadOpenOptions);
  int32_t retries = 0;
  while (!queue.open()) {
    const int32_t reason = queue.reasonCode();
    if (reason == MQRC_UNKNOWN_OBJECT_NAME) {
      createFromModelQueue();
      // False tells the caller the open queue is new and empty; it is open with load options even
      // in display mode.
      return false;
    }
    if (reason != MQRC_OBJECT_IN_USE) {
      raiseCheckFailure("MQOpen for queue " + queueName_ + " failed with reason " +
                        reasonText(reason));
    }
    // With a maximum of 3, the open is tried four times with three pauses between, then raises;
    // with 0, the first in-use answer raises.
    if (retries >= maxNumberOfInUseAttempts) {
      raiseCheckFailure("MQOpen for queue " + queueName_ +
                        " returned MQRC_OBJECT_IN_USE for max attempts count of " +
                        std::to_string(maxNumberOfInUseAttempts));
    }
    ++retries;
    // Lines printed so far are shown before the pause.
    flushOutput();
    std::this_thread::sleep_for(kInUsePause);
  }
  return true;
}

void StateQueue::createFromModelQueue() {
  MqQueue& queue = getQueue();
  queue.setConnectionReference(connection_);
  queue.setName(modelQueueName_);
  // The dynamic name is the full state-queue name, so opening a model creates a queue of exactly
  // that name.
  queue.setDynamicQueueName(queueName_);
  queue.setOpenOptions(kLoadOpenOptions);
  if (!queue.open()) {
    raiseCheckFailure("MQOpen for model queue " + modelQueueName_ + " failed with reason " +
                      reasonText(queue.reasonCode()));
  }
  // A queue that is not a model ignores the dynamic name and opens itself:
  // the load would clear it and put the channel's message there, and every
  // later run would find the state queue missing again.
  if (queue.openedName() != queueName_) {
    const std::string opened = queue.openedName();
    // The error to report is the model queue's, whatever the close says.
    static_cast<void>(queue.close());
    raiseCheckFailure("Error - " + modelQueueName_ +
                      " is not a model queue: the open returned queue " + opened);
  }
  printLine("Queue " + queueName_ + " did not exist and has been created");
}

void StateQueue::clearStateQueue(bool clearAllMessages) {
  MqQueue& queue = getQueue();
  MqGetOptions options;
  // Syncpoint is added to the options the object starts with, so removals wait for the put's
  // commit or a backout.
  options.options |= MQGMO_SYNCPOINT;
  options.matchOptions = clearAllMessages ? MQMO_NONE : MQMO_MATCH_CORREL_ID;
  MqMessage message;
  // Relevant messages take two passes, Bootstrap identifier then Volatile; all messages take one
  // unmatched pass.
  const int passes = clearAllMessages ? 1 : 2;
  for (int pass = 1; pass <= passes; ++pass) {
    if (!clearAllMessages) {
      message.correlId = pass == 1 ? bootstrapCorrelId_ : volatileCorrelId_;
    }
    // A get overwrites the descriptor with that of the message it removed,
    // which carries the same correlation identifier, so the match stays.
    while (queue.get(message, options)) {
    }
    // Any end other than no further match is a failure.
    if (queue.reasonCode() != MQRC_NO_MSG_AVAILABLE) {
      raiseCheckFailure("MQGet for queue " + queueName_ + " failed with reason " +
                        reasonText(queue.reasonCode()));
    }
  }
  printLine(" ");
  printLine(queueName_ + (clearAllMessages ? " has been cleared of all messages"
                                           : " has been cleared of relevant messages"));
}

bool StateQueue::browseNextMessage(const CorrelationId& correlId, MqMessage& message,
                                   BrowseFrom from) {
  // No wait, so the browse answers at once when no matching message remains.
  const int32_t reason = browseMessage(getQueue(), correlId, message, from, MQGMO_NO_WAIT);
  if (reason == 0) return true;
  if (reason == MQRC_NO_MSG_AVAILABLE) return false;
  raiseCheckFailure("MQGet for queue " + queueName_ + " failed with reason " + reasonText(reason));
}

void StateQueue::putBootstrapMessage(const KeldrinStateData& record) {
  const std::string text = record.format();
  MqPutOptions options;
  // Under syncpoint this put joins the clear's gets in the unit of work the commit below
  // completes.
  options.options |= MQPMO_SYNCPOINT;
  MqMessage message;
  message.format = MQFMT_STRING;
  message.persistence = MQPER_PERSISTENT;
  message.correlId = bootstrapCorrelId_;
  message.data = text;
  MqQueue& queue = getQueue();
  if (!queue.put(message, options)) {
    raiseCheckFailure("MQPut failed for queue " + queueName_ + " with reason " +
                      reasonText(queue.reasonCode()));
  }
  if (const int32_t reason = connection_.commit(); reason != 0) {
    raiseCheckFailure("MQCommit for queue " + queueName_ + " failed with reason " +
                      reasonText(reason));
  }
  // The trailing blank is part of the line as its readers know it.
  printLine(queueName_ + " has been loaded ");
}

void StateQueue::closeStateQueue() {
  MqQueue& queue = getQueue();
  if (!queue.close()) {
    raiseCheckFailure("MQClose for queue " + queueName_ + " failed with reason " +
                      reasonText(queue.reasonCode()));
  }
}

void StateQueue::resetStateQueue() {
  if (queue_) {
    if (!queue_->close()) {
      // Two blanks after the dash, kept exactly as the line has always read.
      raiseCheckFailure("Error -  MQCLOSE for queue " + queueName_ +
                        ". Reason: " + reasonText(queue_->reasonCode()));
    }
  }
  bootstrapCorrelId_ = {};
  volatileCorrelId_ = {};
  openMode_ = 0;
  // The next getQueue builds a fresh object.
  queue_.reset();
}
