/*
 * Copies id bytes, cutting a longer source to the array's 24.
 */
#include "mq/correlation_id.h"

#include <algorithm>
#include <cstring>

void copyCorrelationId(CorrelationId& id, const void* bytes, size_t length) {
  std::memcpy(id.data(), bytes, std::min(length, id.size()));
}
