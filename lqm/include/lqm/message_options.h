// Get- and put-message options, with the platform's defaults: a get is
// destructive, does not wait, and matches on message id and correlation id.
#pragma once

#include <cstdint>

#include "mqi/mqi.h"

namespace lqm {

struct GetMessageOptions {
  int32_t options = MQGMO_NO_WAIT;
  int32_t matchOptions = MQMO_MATCH_MSG_ID | MQMO_MATCH_CORREL_ID;
  // The caller's buffer: a longer message is refused (or, with
  // MQGMO_ACCEPT_TRUNCATED_MSG, taken) with a truncation reason, while the
  // message object still receives it whole. -1: no limit.
  int64_t bufferLength = -1;
};

struct PutMessageOptions {
  int32_t options = MQPMO_NONE;
};

}  // namespace lqm
