// A queue as defined in a queue manager, with its current depth.
#pragma once

#include <cstdint>
#include <string>

namespace lqm {

enum class QueueType { kLocal = 1, kModel = 2 };

inline constexpr int64_t kDefaultMaxDepth = 5000;
inline constexpr int64_t kLargestMaxDepth = 999999999;

struct QueueDefinition {
  std::string name;
  QueueType type = QueueType::kLocal;
  int64_t maxDepth = kDefaultMaxDepth;
  bool putInhibited = false;
  bool getInhibited = false;
  // Committed messages, plus what the caller's own unit of work changed.
  int64_t depth = 0;
};

}  // namespace lqm
