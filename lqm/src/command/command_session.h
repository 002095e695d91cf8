// A queue opened through the lqm library, as any application opens one: the
// put, browse and hold commands work through it.
#pragma once

#include <cstdint>
#include <string>

#include "lqm/queue.h"
#include "lqm/queue_manager.h"

namespace lqm {

struct CommandSession {
  QueueManager manager;
  Queue queue;
};

// The failure of a message command (put, browse, clear, hold) on a model queue.
std::string modelQueueText(const std::string& queue, const std::string& manager);

// 0 when connected (`manager` empty: the default) and open; otherwise the
// failure has been reported and the exit status is returned.
int openSession(const std::string& manager, const std::string& queue, int32_t options,
                CommandSession& session);

}  // namespace lqm
