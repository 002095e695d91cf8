// Get- and put-message options with the platform's defaults: a get removes
// the message, does not wait and matches on message and correlation id.
#pragma once

#include <cstdint>

#include "mqi/mqi.h"

struct MqGetOptions {
  int32_t options = MQGMO_NO_WAIT;
  int32_t matchOptions = MQMO_MATCH_MSG_ID | MQMO_MATCH_CORREL_ID;
  // Milliseconds, with MQGMO_WAIT.
  int32_t waitInterval = 0;
};

struct MqPutOptions {
  int32_t options = MQPMO_NONE;
};
