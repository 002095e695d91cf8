// Lists a queue manager's queues through its command server (Inquire Queue
// Names), as every administration tool does: a request on the command queue,
// the replies on a temporary reply queue that goes when the inquiry ends.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "mq/queue_manager_connection.h"

// The names of the queues of `queueType` that match `genericName` (a name,
// or a prefix ending in '*'), sorted; the inquiry's own reply queue is not
// among them. A command server that does not answer within `wait` raises
// X_Exception saying so, as does every other failure.
std::vector<std::string> inquireQueueNames(QueueManagerConnection& connection,
                                           const std::string& genericName, int32_t queueType,
                                           std::chrono::seconds wait);
