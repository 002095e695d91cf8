// A message as the program sees it: the descriptor fields it uses and the
// data. A get overwrites all of them with those of the message returned.
#pragma once

#include <cstdint>
#include <string>

#include "mq/correlation_id.h"
#include "mqi/mqi.h"

struct MqMessage {
  std::string format = MQFMT_NONE;  // eight characters, blank padded
  CorrelationId correlId{};
  MessageId msgId{};
  int32_t persistence = MQPER_PERSISTENCE_AS_Q_DEF;
  int32_t messageType = MQMT_DATAGRAM;
  // Where a request's replies go; blank for any other message.
  std::string replyToQueue;
  std::string data;
};
