// A file descriptor that holds an flock: an input hold, a unit of work's
// owner lock, a staging directory's lock. An flock belongs to the open file,
// which a forked child shares; were the child to keep its copy, the lock
// would outlive the parent's close, disconnect or death for as long as the
// child lives. So a forked child gives up every such descriptor at once (a
// handler of fork closes its copies), and the object that held one in the
// parent then holds nothing and closes nothing in the child.
#pragma once

#include <memory>

namespace lqm {

enum class LockMode { kShared, kExclusive };

class LockDescriptor {
 public:
  LockDescriptor() = default;
  // Takes `fd` over (close-on-exec, as every descriptor of lqm is); -1: none.
  explicit LockDescriptor(int fd);
  ~LockDescriptor();  // closes it, unless a fork gave it up
  LockDescriptor(LockDescriptor&&) noexcept = default;
  LockDescriptor& operator=(LockDescriptor&& other) noexcept;
  LockDescriptor(const LockDescriptor&) = delete;
  LockDescriptor& operator=(const LockDescriptor&) = delete;

  // -1 when there is none, or in a forked child.
  int get() const;
  explicit operator bool() const { return get() >= 0; }
  void reset();

  // Takes the flock without waiting; an interrupted call is made again.
  // False with errno set, EWOULDBLOCK when another open file holds it.
  bool tryLock(LockMode mode) const;

 private:
  // On the heap, where the fork handler finds it however the object moves.
  std::unique_ptr<int> fd_;
};

}  // namespace lqm
