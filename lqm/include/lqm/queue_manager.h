// A connection to one local queue manager. Every operation records its reason
// code (0 = success), readable through reasonCode().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace lqm {

class Queue;

class QueueManager {
 public:
  QueueManager();
  ~QueueManager();  // disconnects; pending work of the unit of work is backed out
  QueueManager(const QueueManager&) = delete;
  QueueManager& operator=(const QueueManager&) = delete;

  // Without a name, connect() goes to the default queue manager of the data root.
  void setName(std::string_view name);

  bool connect();
  bool disconnect();
  // The actual name of the connected queue manager (also for the default one).
  std::string name() const;

  bool commit();
  bool backout();

  int32_t reasonCode() const;

 private:
  friend class Queue;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lqm
