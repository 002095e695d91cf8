#include "mq/state_queue.h"

#include "base/print_line.h"
#include "base/x_exception.h"
#include "lqm/mq_constants.h"
#include "mq/reason_text.h"
#include "state/keldrin_state_data.h"

namespace {

constexpr int32_t kLoadOpenOptions = lqm::MQOO_INPUT_EXCLUSIVE + lqm::MQOO_OUTPUT;

[[noreturn]] void fail(const std::string& text) {
  throw X_Exception(8, 0, text);
}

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

lqm::Queue& StateQueue::getQueue() {
  if (!queue_) queue_ = std::make_unique<lqm::Queue>();
  return *queue_;
}

bool StateQueue::openStateQueue(int32_t maxNumberOfInUseAttempts) {
  lqm::Queue& queue = getQueue();
  queue.setConnectionReference(connection_.manager());
  queue.setName(queueName_);
  queue.setOpenOptions(openMode_ == kOpenForDisplay ? lqm::MQOO_BROWSE : kLoadOpenOptions);
  queue.open();
  int32_t retries = 0;
  while (queue.reasonCode() != 0) {
    const int32_t reason = queue.reasonCode();
    if (reason == lqm::MQRC_UNKNOWN_OBJECT_NAME) {
      createFromModelQueue();
      return false;
    }
    if (reason != lqm::MQRC_OBJECT_IN_USE) {
      fail("MQOpen for queue " + queueName_ + " failed with reason " + reasonText(reason));
    }
    if (retries >= maxNumberOfInUseAttempts) {
      fail("MQOpen for queue " + queueName_ +
           " returned MQRC_OBJECT_IN_USE for max attempts count of " +
           std::to_string(maxNumberOfInUseAttempts));
    }
    ++retries;
    queue.open();
  }
  return true;
}

void StateQueue::createFromModelQueue() {
  lqm::Queue& queue = getQueue();
  queue.setConnectionReference(connection_.manager());
  queue.setName(modelQueueName_);
  queue.setDynamicQueueName(queueName_);
  queue.setOpenOptions(kLoadOpenOptions);
  queue.open();
  if (queue.reasonCode() != 0) {
    fail("MQOpen for model queue " + modelQueueName_ + " failed with reason " +
         reasonText(queue.reasonCode()));
  }
  printLine("Queue " + queueName_ + " did not exist and has been created");
}

void StateQueue::clearStateQueue(bool clearAllMessages) {
  lqm::Queue& queue = getQueue();
  lqm::GetMessageOptions options;
  options.options |= lqm::MQGMO_SYNCPOINT;
  options.matchOptions = clearAllMessages ? lqm::MQMO_NONE : lqm::MQMO_MATCH_CORREL_ID;
  lqm::Message message;
  const int passes = clearAllMessages ? 1 : 2;
  for (int pass = 1; pass <= passes; ++pass) {
    if (!clearAllMessages) {
      message.setCorrelationId(pass == 1 ? bootstrapCorrelId_ : volatileCorrelId_);
    }
    // A get overwrites the descriptor with that of the message it removed,
    // which carries the same correlation identifier, so the match stays.
    do {
      queue.get(message, options);
    } while (queue.reasonCode() == 0);
    if (queue.reasonCode() != lqm::MQRC_NO_MSG_AVAILABLE) {
      fail("MQGet for queue " + queueName_ + " failed with reason " +
           reasonText(queue.reasonCode()));
    }
  }
  printLine(" ");
  printLine(queueName_ + (clearAllMessages ? " has been cleared of all messages"
                                           : " has been cleared of relevant messages"));
}

bool StateQueue::browseNextMessage(const CorrelationId& correlId, lqm::Message& message,
                                   BrowseFrom from) {
  lqm::GetMessageOptions options;
  options.options = from == BrowseFrom::kStart ? lqm::MQGMO_BROWSE_FIRST : lqm::MQGMO_BROWSE_NEXT;
  options.matchOptions = lqm::MQMO_MATCH_CORREL_ID;
  message.setCorrelationId(correlId);
  lqm::Queue& queue = getQueue();
  queue.get(message, options);
  if (queue.reasonCode() == 0) return true;
  if (queue.reasonCode() == lqm::MQRC_NO_MSG_AVAILABLE) return false;
  fail("MQGet for queue " + queueName_ + " failed with reason " + reasonText(queue.reasonCode()));
}

void StateQueue::putBootstrapMessage(const KeldrinStateData& record) {
  const std::string text = record.format();
  lqm::PutMessageOptions options;
  options.options |= lqm::MQPMO_SYNCPOINT;
  lqm::Message message;
  message.setFormat(lqm::MQFMT_STRING);
  message.setPersistence(lqm::MQPER_PERSISTENT);
  message.setCorrelationId(bootstrapCorrelId_);
  message.setData(text.data(), text.size());
  lqm::Queue& queue = getQueue();
  queue.put(message, options);
  if (queue.reasonCode() != 0) {
    fail("MQPut failed for queue " + queueName_ + " with reason " + reasonText(queue.reasonCode()));
  }
  lqm::QueueManager& manager = connection_.manager();
  manager.commit();
  if (manager.reasonCode() != 0) {
    fail("MQCommit for queue " + queueName_ + " failed with reason " +
         reasonText(manager.reasonCode()));
  }
  printLine(queueName_ + " has been loaded ");
}

void StateQueue::closeStateQueue() {
  lqm::Queue& queue = getQueue();
  queue.close();
  if (queue.reasonCode() != 0) {
    fail("MQClose for queue " + queueName_ + " failed with reason " +
         reasonText(queue.reasonCode()));
  }
}

void StateQueue::resetStateQueue() {
  if (queue_) {
    queue_->close();
    if (queue_->reasonCode() != 0) {
      fail("Error -  MQCLOSE for queue " + queueName_ +
           ". Reason: " + reasonText(queue_->reasonCode()));
    }
  }
  bootstrapCorrelId_ = {};
  volatileCorrelId_ = {};
  openMode_ = 0;
  queue_.reset();
}
