// The commands of the lqm program. Each returns the process exit status: 0 on
// success; on failure it has printed one line to standard error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lqm {

// shared: the data root's group may read and write what is made.
int createManagerCommand(const std::string& name, bool makeDefault, bool shared);
int setDefaultManagerCommand(const std::string& name);
int deleteManagerCommand(const std::string& name);
int listManagersCommand();
int setManagerRunningCommand(const std::string& name, bool running);

// `manager` empty: the default queue manager.
struct DefineRequest {
  std::string queue;
  bool model = false;
  bool temporary = false;  // of a model: the queues made from it are temporary dynamic
  std::optional<int64_t> maxDepth;
  std::optional<int64_t> maxMsgLength;
  bool putInhibited = false;
  bool getInhibited = false;
};
int defineQueueCommand(const std::string& manager, const DefineRequest& request);

struct AlterRequest {
  std::string queue;
  std::optional<int64_t> maxDepth;
  std::optional<int64_t> maxMsgLength;
  std::optional<bool> putInhibited;
  std::optional<bool> getInhibited;
};
int alterQueueCommand(const std::string& manager, const AlterRequest& request);
int removeQueueCommand(const std::string& manager, const std::string& queue);
int clearQueueCommand(const std::string& manager, const std::string& queue);
int listQueuesCommand(const std::string& manager, bool json);

struct PutRequest {
  std::string queue;
  std::optional<std::string> correlIdText;
  std::optional<std::string> correlIdHex;
  std::optional<std::string> data;
  std::optional<std::string> dataFile;
  bool nonPersistent = false;
  int64_t repeat = 1;
};
int putCommand(const std::string& manager, const PutRequest& request);

int browseCommand(const std::string& manager, const std::string& queue, bool json);

// Holds the queue for exclusive input; seconds < 0: until killed.
int holdCommand(const std::string& manager, const std::string& queue, int64_t seconds);

}  // namespace lqm
