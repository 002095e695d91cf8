// A message: its descriptor fields (format, correlation id, message id,
// persistence) and its data. A get overwrites all of them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "lqm/mq_constants.h"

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

  void setData(const void* data, size_t length);
  const char* dataPointer() const { return data_.data(); }
  size_t dataLength() const { return data_.size(); }
  std::string_view data() const { return data_; }

 private:
  std::string format_ = MQFMT_NONE;
  CorrelationId correlId_{};
  MessageId msgId_{};
  int32_t persistence_ = MQPER_PERSISTENCE_AS_Q_DEF;
  std::string data_;
};

}  // namespace lqm
