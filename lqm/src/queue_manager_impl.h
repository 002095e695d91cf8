// The inside of a queue manager object, shared with Queue, which binds to
// the object's connection slot.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "connection.h"
#include "lqm/queue_manager.h"
#include "mqi/mqi.h"
#include "status.h"

namespace lqm {

struct QueueManager::Impl {
  std::string name;
  std::shared_ptr<ConnectionSlot> slot = std::make_shared<ConnectionSlot>();
  int32_t reason = MQRC_NONE;
  std::string errorText;

  bool finish(const Status& status) {
    reason = status.reason();
    errorText = status.message();
    return status.ok();
  }
};

}  // namespace lqm
