// Administration of the queues of one queue manager, as the lqm command does
// it: each operation is a transaction of its own.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data_root.h"
#include "input_hold.h"
#include "queue_definition.h"
#include "status.h"
#include "store.h"

namespace lqm {

struct QueueChanges {
  std::optional<int64_t> maxDepth;
  std::optional<int64_t> maxMsgLength;
  std::optional<bool> putInhibited;
  std::optional<bool> getInhibited;
};

class QueueAdmin {
 public:
  // Reaches the queue manager as a connect does (`manager` empty: the
  // default), with the same reasons when it cannot.
  static Status connect(const DataRoot& root, std::string_view manager, QueueAdmin* admin);

  const std::string& managerName() const { return manager_; }

  // MQRC_UNKNOWN_OBJECT_NAME for an invalid name, MQRC_OBJECT_ALREADY_EXISTS
  // for a name in use.
  Status define(const QueueDefinition& queue);
  Status alter(std::string_view name, const QueueChanges& changes);
  // Removing or clearing a queue held for input elsewhere is refused with
  // MQRC_OBJECT_IN_USE: its holder relies on what it sees.
  Status remove(std::string_view name);
  Status clear(std::string_view name);
  Status list(std::vector<QueueDefinition>* queues);

 private:
  Status existing(std::string_view name, QueueDefinition* queue);
  // The existing queue, held for exclusive input so that no one uses it meanwhile.
  Status holdExisting(std::string_view name, InputHold* hold);

  std::string manager_;
  std::filesystem::path dir_;
  Store store_;
};

}  // namespace lqm
