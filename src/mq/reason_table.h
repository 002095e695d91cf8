// The constant table of reason codes behind reasonText.
#pragma once

#include <cstddef>
#include <cstdint>

struct ReasonName {
  int32_t value;
  const char* name;
};

extern const ReasonName kReasonNames[];
extern const size_t kReasonNameCount;
