// What a channel's state queue holds, found by browsing only: the queue is
// opened for browsing, so a missing queue is never created and no message is
// removed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mq/queue_manager_connection.h"

struct ChannelState {
  std::string channel;
  std::string queue;
  // 0 when every message was browsed; MQRC_UNKNOWN_OBJECT_NAME when the queue
  // does not exist; the reason of the open or browse that failed otherwise.
  int32_t reason = 0;
  // The texts of the channel's Bootstrap and Volatile messages, in queue order.
  std::vector<std::string> bootstrapTexts;
  std::vector<std::string> volatileTexts;
};

ChannelState browseChannelState(QueueManagerConnection& connection, const std::string& channel);
