#include "mq/reason_text.h"

#include "mq/reason_table.h"

std::string reasonText(int32_t reason) {
  // The middle of a range of n entries is at n/2 when n is odd and at n/2 - 1
  // when n is even. Which of two equal values is found depends on this rule,
  // so it is kept exactly: 2120 and 2192 each carry two names.
  size_t low = 0;
  size_t count = kReasonNameCount;
  while (count > 0) {
    const size_t middle = low + (count % 2 == 1 ? count / 2 : count / 2 - 1);
    const int32_t value = kReasonNames[middle].value;
    if (reason == value) return kReasonNames[middle].name;
    if (reason < value) {
      count = middle - low;
    } else {
      count = low + count - (middle + 1);
      low = middle + 1;
    }
  }
  return "unknown (" + std::to_string(reason) + ")";
}
