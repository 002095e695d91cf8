/*
 * Lists channels by asking the command server for local queues that match the state queues'
 * generic name. The model queue and the default event queue are skipped. Each remaining queue is
 * turned into a channel by channelOfStateQueue, and names it does not map are dropped.
 */
#include "loaded_channels.h"

#include <optional>

#include "load/channel_settings.h"
#include "mq/queue_names_inquiry.h"
#include "mq/state_queue_identity.h"
#include "mqi/mqi_pcf.h"

std::vector<std::string> loadedChannels(QueueManagerConnection& connection,
                                        std::chrono::seconds wait) {
  std::vector<std::string> channels;
  for (const std::string& queue :
       inquireQueueNames(connection, kStateQueueGenericName, MQQT_LOCAL, wait)) {
    if (queue == kStateQueueModelName || queue == kDefaultEventQueue) continue;
    if (const std::optional<std::string> channel = channelOfStateQueue(queue)) {
      channels.push_back(*channel);
    }
  }
  return channels;
}
