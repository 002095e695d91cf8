// Get- and put-message options, with the platform's defaults: a get is
// destructive, does not wait, and matches on message id and correlation id.
#pragma once

#include <cstdint>

#include "lqm/mq_constants.h"

namespace lqm {

struct GetMessageOptions {
  int32_t options = MQGMO_NO_WAIT;
  int32_t matchOptions = MQMO_MATCH_MSG_ID | MQMO_MATCH_CORREL_ID;
};

struct PutMessageOptions {
  int32_t options = MQPMO_NONE;
};

}  // namespace lqm
