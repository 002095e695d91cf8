// The channels a queue manager holds: one for each local queue named like a
// state queue, asked of its command server, so that channels nobody names
// are found too.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "mq/queue_manager_connection.h"

// Sorted by name. The model queue and the default event queue are no
// channels; every other queue of the state queues' names is one, whatever it
// holds. Raises X_Exception when the command server does not answer within
// `wait`.
std::vector<std::string> loadedChannels(QueueManagerConnection& connection,
                                        std::chrono::seconds wait);
