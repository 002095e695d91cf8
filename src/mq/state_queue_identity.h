// How a channel's state queue and its two messages are known: the queue
// KELDRIN.<channel>, the Bootstrap message by the correlation identifier
// B<channel>, the Volatile message by V<channel>.
#pragma once

#include <string>

#include "mq/correlation_id.h"

struct StateQueueIdentity {
  std::string queueName;
  // The identifiers' texts; on the queue each is 24 bytes, cut or zero-filled.
  std::string bootstrapCorrelId;
  std::string volatileCorrelId;
};

StateQueueIdentity stateQueueIdentity(const std::string& channelName);

// The 24-byte form of an identifier's text.
CorrelationId correlationId(const std::string& text);
