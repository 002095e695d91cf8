// How a channel's state queue and its two messages are known: the queue
// KELDRIN.<channel>, the Bootstrap message by the correlation identifier
// B<channel>, the Volatile message by V<channel>.
#pragma once

#include <optional>
#include <string>

#include "mq/correlation_id.h"

class StateQueue;

struct StateQueueIdentity {
  std::string queueName;
  // The identifiers' texts; on the queue each is 24 bytes, cut or zero-filled.
  std::string bootstrapCorrelId;
  std::string volatileCorrelId;
};

// The model queue every state queue is created from.
inline constexpr const char* kStateQueueModelName = "KELDRIN.MODEL.QUEUE";
// The queues that match every state queue's name: KELDRIN.*.
inline constexpr const char* kStateQueueGenericName = "KELDRIN.*";

StateQueueIdentity stateQueueIdentity(const std::string& channelName);

// The channel whose state queue `queueName` would be; nothing when the name
// does not have the state queues' prefix.
std::optional<std::string> channelOfStateQueue(const std::string& queueName);

// The 24-byte form of an identifier's text.
CorrelationId correlationId(const std::string& text);

// Sets the state queue's Bootstrap and Volatile correlation identifiers to
// the identity's; the queue and channel names are left to the caller.
void setStateQueueCorrelIds(StateQueue& stateQueue, const StateQueueIdentity& identity);
