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
  // The most messages that a unit of work may get and put before it commits
  // or backs out: one more fails with MQRC_SYNCPOINT_LIMIT_REACHED. It keeps
  // every commit, and so every other writer's wait, short.
  static constexpr int32_t kMaxUncommittedMessages = 10000;

  QueueManager();
  ~QueueManager();  // pending work of the unit of work is backed out
  QueueManager(const QueueManager&) = delete;
  QueueManager& operator=(const QueueManager&) = delete;

  // Without a name, connect() goes to the default queue manager of the data root.
  void setName(std::string_view name);

  bool connect();
  // Commits pending work, then closes everything the connection has open.
  // If that commit fails, the work is backed out and the reason is
  // MQRC_BACKED_OUT; the connection is gone either way.
  bool disconnect();
  // The actual name of the connected queue manager (also for the default one).
  std::string name() const;

  bool commit();
  bool backout();

  int32_t reasonCode() const;
  // What went wrong in the last operation, for people (the cause and the
  // system's error text where there is one); empty after a success.
  const std::string& errorText() const;

 private:
  friend class Queue;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace lqm
