// Temporary dynamic queues whose creator ended without removing them: a
// process killed, or a machine that crashed, while it had one open.
#pragma once

#include <cstdint>
#include <filesystem>

#include "status.h"
#include "store.h"

namespace lqm {

// Removes, with their messages, the temporary dynamic queues whose creator
// is dead (never those of `self`, the caller's own owner id, or of a live
// creator in another process). Each removal is a transaction of its own.
Status removeAbandonedQueues(Store& store, const std::filesystem::path& managerDir, int64_t self);

}  // namespace lqm
