// The mark of a live unit of work: an flock on its own file under the queue
// manager's locks/, held by the connection whose unit of work it is. The
// kernel drops the lock when the process ends, however it ends, which tells
// the other processes that the messages the unit of work took are abandoned.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "lock_descriptor.h"
#include "status.h"

namespace lqm {

class OwnerLock {
 public:
  OwnerLock() = default;
  // Removes the file and drops the lock; in a forked child, which gave the
  // lock up, leaves the parent's file alone.
  ~OwnerLock();
  OwnerLock(OwnerLock&& other) noexcept;
  OwnerLock& operator=(OwnerLock&& other) noexcept;
  OwnerLock(const OwnerLock&) = delete;
  OwnerLock& operator=(const OwnerLock&) = delete;

  // A new owner with a random id, locked. Its file is readable by whoever
  // may read the lock directory: every user of the queue manager can tell
  // whether the owner lives.
  static Status create(const std::filesystem::path& managerDir, OwnerLock* lock);
  // Sets *dead when the owner `id` is gone: `claim` then holds its lock (and
  // removes its file when it goes), so that one process settles its work. A
  // file that cannot be opened is never taken for a live owner's: it is an
  // error that names it (MQRC_NOT_AUTHORIZED when access is denied).
  static Status claimIfDead(const std::filesystem::path& managerDir, int64_t id, OwnerLock* claim,
                            bool* dead);
  // The owners that have a file. Files that a creator killed midway left
  // are removed.
  static Status listFiles(const std::filesystem::path& managerDir, std::vector<int64_t>* owners);

  int64_t id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }

 private:
  void release();

  std::filesystem::path file_;
  int64_t id_ = 0;
  LockDescriptor lock_;
};

}  // namespace lqm
