// A message as the program sees it: the descriptor fields it uses and the
// data. A get overwrites all of them with those of the message returned.
#pragma once

#include <cstdint>
#include <string>

#include "mq/correlation_id.h"

struct MqMessage {
  std::string format = "        ";  // eight characters, blank padded
  CorrelationId correlId{};
  MessageId msgId{};
  int32_t persistence = 2;  // as the queue's definition says
  std::string data;
};
