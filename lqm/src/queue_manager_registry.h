// The queue managers of a data root: creation, deletion, state, the default.
// A queue manager is a directory under the data root holding its database and
// lock files; it comes into being whole, by a rename of a staged directory.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data_root.h"
#include "status.h"
#include "store.h"

namespace lqm {

struct QueueManagerInfo {
  std::string name;
  bool running = true;
  bool isDefault = false;
  std::string problem;  // why it cannot be read; empty when it can
};

struct CreateOptions {
  bool makeDefault = false;
  // Of the data root's group, which may read and write it (see group_access.h).
  bool shared = false;
};

// Created running. MQRC_Q_MGR_NAME_ERROR for an invalid name,
// MQRC_OBJECT_ALREADY_EXISTS if there is one of that name.
Status createQueueManager(const DataRoot& root, std::string_view name,
                          const CreateOptions& options);
// With all its queues and messages; it stops being the default.
Status deleteQueueManager(const DataRoot& root, std::string_view name);
Status setQueueManagerRunning(const DataRoot& root, std::string_view name, bool running);
// MQRC_Q_MGR_NAME_ERROR when there is no such queue manager.
Status setDefaultQueueManager(const DataRoot& root, std::string_view name);
// Sorted by name, the unreadable ones with their problem. Fails when the
// data root cannot be read at all.
Status listQueueManagers(const DataRoot& root, std::vector<QueueManagerInfo>* managers);

// The queue manager that a connect with `name` reaches (the default one when
// `name` is empty): its actual name and directory. MQRC_Q_MGR_NAME_ERROR when
// the name is invalid, there is no such queue manager, or no default.
Status locateQueueManager(const DataRoot& root, std::string_view name, std::string* actual,
                          std::filesystem::path* dir);

// locateQueueManager, then its database opened; MQRC_Q_MGR_NOT_AVAILABLE
// when the queue manager is stopped.
Status openRunningQueueManager(const DataRoot& root, std::string_view name, std::string* actual,
                               std::filesystem::path* dir, Store* store);

}  // namespace lqm
