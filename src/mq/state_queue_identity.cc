#include "mq/state_queue_identity.h"

namespace {

constexpr const char* kStateQueuePrefix = "KELDRIN.";
constexpr char kBootstrapLetter = 'B';
constexpr char kVolatileLetter = 'V';

}  // namespace

StateQueueIdentity stateQueueIdentity(const std::string& channelName) {
  return {kStateQueuePrefix + channelName, kBootstrapLetter + channelName,
          kVolatileLetter + channelName};
}

CorrelationId correlationId(const std::string& text) {
  CorrelationId id{};
  copyCorrelationId(id, text.data(), text.size());
  return id;
}
