// Get- and put-message options with the platform's defaults: a get removes
// the message, does not wait and matches on message and correlation id.
#pragma once

#include <cstdint>

struct MqGetOptions {
  int32_t options = 0;
  int32_t matchOptions = 3;
};

struct MqPutOptions {
  int32_t options = 0;
};
