// A hold on a queue for input: a flock() on the queue's lock file. The lock
// belongs to one open file description, so two holds conflict even within
// one process, and the kernel drops it when the process ends, however it ends.
#pragma once

#include <filesystem>

#include "status.h"

namespace lqm {

class InputHold {
 public:
  InputHold() = default;
  ~InputHold();
  InputHold(InputHold&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  InputHold& operator=(InputHold&& other) noexcept;
  InputHold(const InputHold&) = delete;
  InputHold& operator=(const InputHold&) = delete;

  // Exclusive holds conflict with every other hold, shared ones only with an
  // exclusive one. MQRC_OBJECT_IN_USE when the lock is taken; never waits.
  static Status acquire(const std::filesystem::path& lockFile, bool exclusive, InputHold* hold);

 private:
  void release();

  int fd_ = -1;
};

}  // namespace lqm
