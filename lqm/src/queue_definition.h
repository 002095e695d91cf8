// A queue as defined in a queue manager, with its current depth.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lqm {

enum class QueueType { kLocal = 1, kModel = 2 };

// How a queue came to be (a model: what the queues made from it are). A
// temporary dynamic queue lives as long as the open that created it.
enum class DefinitionType { kPredefined = 1, kPermanentDynamic = 2, kTemporaryDynamic = 3 };

// The queues that every queue manager has for administration: the command
// server reads the first, and the second is the model of reply queues.
inline constexpr std::string_view kCommandQueue = "SYSTEM.ADMIN.COMMAND.QUEUE";
inline constexpr std::string_view kDefaultModelQueue = "SYSTEM.DEFAULT.MODEL.QUEUE";

inline constexpr int64_t kDefaultMaxDepth = 5000;
inline constexpr int64_t kLargestMaxDepth = 999999999;
// The platform's default and largest maximum message lengths (4 MiB, 100 MiB).
inline constexpr int64_t kDefaultMaxMsgLength = 4194304;
inline constexpr int64_t kLargestMaxMsgLength = 104857600;

struct QueueDefinition {
  std::string name;
  // Set when the queue is defined, never reused: a queue removed and defined
  // again under the same name is another queue.
  int64_t id = 0;
  QueueType type = QueueType::kLocal;
  int64_t maxDepth = kDefaultMaxDepth;
  int64_t maxMsgLength = kDefaultMaxMsgLength;
  bool putInhibited = false;
  bool getInhibited = false;
  DefinitionType definitionType = DefinitionType::kPredefined;
  // The unit-of-work owner id of the connection that created a temporary
  // dynamic queue; 0 for every other queue.
  int64_t creator = 0;
  // Committed messages, plus what the caller's own unit of work changed.
  int64_t depth = 0;
};

}  // namespace lqm
