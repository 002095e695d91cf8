// A message row: its place in queue order and its descriptor and data.
#pragma once

#include <cstdint>
#include <string>

#include "lqm/message.h"

namespace lqm {

struct StoredMessage {
  int64_t sequence = 0;  // queue order; never reused, so a browse cursor stays valid
  CorrelationId correlId{};
  MessageId msgId{};
  std::string format;
  int32_t persistence = MQPER_NOT_PERSISTENT;
  int32_t messageType = MQMT_DATAGRAM;
  std::string data;
  // Of a request on its way to the command server; never stored.
  int32_t report = MQRO_NONE;
  std::string replyToQueue;
  std::string replyToQueueManager;
};

// What a get looks for: the first message after a sequence number, with the
// given ids (a null id matches any message). Gets and browses see the
// messages that no unit of work has taken.
struct MessageMatch {
  const CorrelationId* correlId = nullptr;
  const MessageId* msgId = nullptr;
  int64_t after = 0;
};

}  // namespace lqm
