// A message: its descriptor fields (format, correlation id, message id,
// persistence, message type; report options and reply queue, which a get
// returns blank) and its data. A get overwrites all of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "mqi/mqi.h"

namespace lqm {

using MessageId = std::array<unsigned char, 24>;
using CorrelationId = std::array<unsigned char, 24>;

class Message {
 public:
  // Format: eight characters; shorter values are blank padded, longer ones cut.
  void setFormat(std::string_view format);
  const std::string& format() const { return format_; }

  void setCorrelationId(const CorrelationId& id) { correlId_ = id; }
  const CorrelationId& correlationId() const { return correlId_; }

  void setMessageId(const MessageId& id) { msgId_ = id; }
  const MessageId& messageId() const { return msgId_; }

  void setPersistence(int32_t persistence) { persistence_ = persistence; }
  int32_t persistence() const { return persistence_; }

  void setMessageType(int32_t type) { messageType_ = type; }
  int32_t messageType() const { return messageType_; }

  // What a request asks of its replies (MQRO_PASS_CORREL_ID), and where they go.
  void setReport(int32_t report) { report_ = report; }
  int32_t report() const { return report_; }
  void setReplyToQueue(std::string_view name) { replyToQueue_ = name; }
  const std::string& replyToQueue() const { return replyToQueue_; }
  void setReplyToQueueManager(std::string_view name) { replyToQueueManager_ = name; }
  const std::string& replyToQueueManager() const { return replyToQueueManager_; }

  void setData(const void* data, size_t length);
  const char* dataPointer() const { return data_.data(); }
  size_t dataLength() const { return data_.size(); }
  std::string_view data() const { return data_; }

 private:
  std::string format_ = MQFMT_NONE;
  CorrelationId correlId_{};
  MessageId msgId_{};
  int32_t persistence_ = MQPER_PERSISTENCE_AS_Q_DEF;
  int32_t messageType_ = MQMT_DATAGRAM;
  int32_t report_ = MQRO_NONE;
  std::string replyToQueue_;
  std::string replyToQueueManager_;
  std::string data_;
};

}  // namespace lqm
