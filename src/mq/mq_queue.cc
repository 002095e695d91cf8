#include "mq/mq_queue.h"

#include <algorithm>
#include <cstring>

#include "mq/mqi_functions.h"
#include "mq/mqi_text.h"

namespace {

// Enough for every state-data text; a longer message grows the buffer.
constexpr size_t kFirstBufferLength = 4096;

void fillDescriptor(MQMD& descriptor, const MqMessage& message) {
  fillField(descriptor.Format, sizeof descriptor.Format, message.format.substr(0, 8));
  descriptor.Persistence = message.persistence;
  descriptor.MsgType = message.messageType;
  if (!message.replyToQueue.empty()) {
    fillField(descriptor.ReplyToQ, sizeof descriptor.ReplyToQ, message.replyToQueue);
  }
  std::memcpy(descriptor.MsgId, message.msgId.data(), message.msgId.size());
  std::memcpy(descriptor.CorrelId, message.correlId.data(), message.correlId.size());
}

void readDescriptor(const MQMD& descriptor, MqMessage& message) {
  message.format.assign(descriptor.Format, sizeof descriptor.Format);
  message.persistence = descriptor.Persistence;
  message.messageType = descriptor.MsgType;
  message.replyToQueue = fieldText(descriptor.ReplyToQ, sizeof descriptor.ReplyToQ);
  std::memcpy(message.msgId.data(), descriptor.MsgId, message.msgId.size());
  std::memcpy(message.correlId.data(), descriptor.CorrelId, message.correlId.size());
}

}  // namespace

MqQueue::~MqQueue() {
  // Whoever needs to know of a failed close closes the queue first.
  static_cast<void>(close());
}

bool MqQueue::finish(int32_t reason) {
  reason_ = reason;
  return reason == 0;
}

bool MqQueue::open() {
  // The handle is let go whatever the close says; the open's reason counts.
  static_cast<void>(close());
  openedName_.clear();
  MQOD descriptor = MQOD_DEFAULT;
  // A name longer than the interface's field names no queue there is.
  if (!fillField(descriptor.ObjectName, sizeof descriptor.ObjectName, name_)) {
    return finish(MQRC_UNKNOWN_OBJECT_NAME);
  }
  if (!dynamicName_.empty() &&
      !fillField(descriptor.DynamicQName, sizeof descriptor.DynamicQName, dynamicName_)) {
    return finish(MQRC_DYNAMIC_Q_NAME_ERROR);
  }
  MQLONG completion = 0;
  MQLONG reason = 0;
  connection_->functions().open(connection_->handle(), &descriptor, openOptions_, &object_,
                                &completion, &reason);
  if (reason != 0 && completion == MQCC_FAILED) object_ = kNoObject;
  if (reason == 0) openedName_ = fieldText(descriptor.ObjectName, sizeof descriptor.ObjectName);
  return finish(reason);
}

bool MqQueue::close() {
  if (object_ == kNoObject) return finish(0);
  MQLONG completion = 0;
  MQLONG reason = 0;
  connection_->functions().close(connection_->handle(), &object_, MQCO_NONE, &completion, &reason);
  object_ = kNoObject;
  return finish(reason);
}

bool MqQueue::get(MqMessage& message, const MqGetOptions& options) {
  MQMD request = MQMD_DEFAULT;
  fillDescriptor(request, message);
  MQGMO getOptions = MQGMO_DEFAULT;
  getOptions.Version = MQGMO_VERSION_2;
  getOptions.Options = options.options;
  getOptions.MatchOptions = options.matchOptions;
  getOptions.WaitInterval = options.waitInterval;
  if (buffer_.size() < kFirstBufferLength) buffer_.resize(kFirstBufferLength);

  MQMD descriptor;
  MQLONG dataLength = 0;
  MQLONG completion = 0;
  MQLONG reason = 0;
  for (;;) {
    // The descriptor comes back as the found message's, so every attempt
    // starts from the ids asked for.
    descriptor = request;
    const MQLONG bufferLength = static_cast<MQLONG>(buffer_.size());
    connection_->functions().get(connection_->handle(), object_, &descriptor, &getOptions,
                                 bufferLength, buffer_.data(), &dataLength, &completion, &reason);
    const bool cut = reason == MQRC_TRUNCATED_MSG_FAILED && dataLength > bufferLength &&
                     (options.options & MQGMO_ACCEPT_TRUNCATED_MSG) == 0;
    if (!cut) break;
    // Nothing was removed and a browse cursor did not move: the same get
    // with a buffer of the message's length returns it.
    buffer_.resize(static_cast<size_t>(dataLength));
  }
  if (reason != 0 && reason != MQRC_TRUNCATED_MSG_ACCEPTED) return finish(reason);
  readDescriptor(descriptor, message);
  const size_t length = std::clamp<MQLONG>(dataLength, 0, static_cast<MQLONG>(buffer_.size()));
  message.data.assign(buffer_.data(), length);
  return finish(reason);
}

bool MqQueue::put(MqMessage& message, const MqPutOptions& options) {
  MQMD descriptor = MQMD_DEFAULT;
  fillDescriptor(descriptor, message);
  MQPMO putOptions = MQPMO_DEFAULT;
  putOptions.Options = options.options;
  MQLONG completion = 0;
  MQLONG reason = 0;
  connection_->functions().put(connection_->handle(), object_, &descriptor, &putOptions,
                               static_cast<MQLONG>(message.data.size()), message.data.data(),
                               &completion, &reason);
  if (reason == 0) std::memcpy(message.msgId.data(), descriptor.MsgId, message.msgId.size());
  return finish(reason);
}
