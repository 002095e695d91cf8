// A hold on a queue for input: a flock() on the queue's lock file. The lock
// belongs to one open file description, so two holds conflict even within
// one process, and the kernel drops it when the process ends, however it ends
// (a forked child gives its copy up, see LockDescriptor).
#pragma once

#include <filesystem>

#include "lock_descriptor.h"
#include "status.h"

namespace lqm {

class InputHold {
 public:
  // Exclusive holds conflict with every other hold, shared ones only with an
  // exclusive one. MQRC_OBJECT_IN_USE when the lock is taken; never waits.
  static Status acquire(const std::filesystem::path& lockFile, bool exclusive, InputHold* hold);

 private:
  LockDescriptor lock_;
};

}  // namespace lqm
