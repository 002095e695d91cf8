// The platform's published reason codes with their symbolic names: the one
// table of names for the program and lqm.
#pragma once

#include <cstdint>
#include <span>

struct MqiReasonName {
  int32_t value;
  const char* name;
};

// Sorted by value; 2120 and 2192 each carry two names.
std::span<const MqiReasonName> mqiReasonNames();

// The name of `reason`, or nullptr for a code outside the table. Of the two
// names of 2120 and 2192, the one the search meets first.
const char* mqiReasonName(int32_t reason);
