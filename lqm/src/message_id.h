// Message ids: 24 bytes, generated at put.
#pragma once

#include "lqm/message.h"

namespace lqm {

// 24 random bytes from the kernel. The database refuses a duplicate, and the
// put then draws again, so ids stay unique within a queue manager.
MessageId newMessageId();

}  // namespace lqm
