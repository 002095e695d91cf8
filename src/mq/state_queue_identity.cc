/*
 * Derives a channel's state-queue name and its two correlation identifier texts from fixed
 * prefixes, maps a queue name back to its channel, and copies the identifier texts into a
 * StateQueue.
 */
#include "mq/state_queue_identity.h"

#include "mq/state_queue.h"

namespace {

constexpr const char* kStateQueuePrefix = "KELDRIN.";
constexpr char kBootstrapLetter = 'B';
constexpr char kVolatileLetter = 'V';

}  // namespace

StateQueueIdentity stateQueueIdentity(const std::string& channelName) {
  // Channel TO.QM2 gives KELDRIN.TO.QM2, BTO.QM2 and VTO.QM2.
  return {kStateQueuePrefix + channelName, kBootstrapLetter + channelName,
          kVolatileLetter + channelName};
}

std::optional<std::string> channelOfStateQueue(const std::string& queueName) {
  const std::string prefix = kStateQueuePrefix;
  // The name must be longer than the prefix: KELDRIN. alone gives nothing, KELDRIN.X gives X.
  if (queueName.size() <= prefix.size() || queueName.compare(0, prefix.size(), prefix) != 0) {
    return std::nullopt;
  }
  return queueName.substr(prefix.size());
}

CorrelationId correlationId(const std::string& text) {
  // The identifier starts all zero, so bytes the copy leaves unwritten stay zero.
  CorrelationId id{};
  copyCorrelationId(id, text.data(), text.size());
  return id;
}

void setStateQueueCorrelIds(StateQueue& stateQueue, const StateQueueIdentity& identity) {
  stateQueue.setBootstrapCorrelId(identity.bootstrapCorrelId.data(),
                                  identity.bootstrapCorrelId.size());
  stateQueue.setVolatileCorrelId(identity.volatileCorrelId.data(),
                                 identity.volatileCorrelId.size());
}
