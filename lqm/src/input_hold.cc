#include "input_hold.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "lqm/mq_constants.h"

namespace lqm {

InputHold::~InputHold() {
  release();
}

InputHold& InputHold::operator=(InputHold&& other) noexcept {
  if (this != &other) {
    release();
    fd_ = other.fd_;
    other.fd_ = -1;
  }
  return *this;
}

void InputHold::release() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

Status InputHold::acquire(const std::filesystem::path& lockFile, bool exclusive, InputHold* hold) {
  // The lock directory is made with the queue manager and never created
  // here: a connection to a deleted queue manager must not bring back a
  // directory of its name.
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    return Status::Error(MQRC_UNEXPECTED_ERROR,
                         "open lock file " + lockFile.string() + ": " + std::strerror(errno));
  }
  InputHold taken;
  taken.fd_ = fd;
  int result;
  do {
    result = ::flock(fd, (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    if (errno == EWOULDBLOCK) return Status::Error(MQRC_OBJECT_IN_USE, "queue is in use");
    return Status::Error(MQRC_UNEXPECTED_ERROR,
                         "lock " + lockFile.string() + ": " + std::strerror(errno));
  }
  *hold = std::move(taken);
  return Status::Ok();
}

}  // namespace lqm
