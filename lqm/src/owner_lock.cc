#include "owner_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "data_root.h"
#include "lqm/mq_constants.h"
#include "message_id.h"

namespace lqm {
namespace {

int64_t randomId() {
  MessageId bytes = newMessageId();
  uint64_t value = 0;
  std::memcpy(&value, bytes.data(), sizeof value);
  // Positive and never 0, which stands for "no owner".
  return static_cast<int64_t>(value >> 2) + 1;
}

bool lockNow(int fd) {
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

}  // namespace

OwnerLock::~OwnerLock() {
  release();
}

OwnerLock::OwnerLock(OwnerLock&& other) noexcept
    : file_(std::move(other.file_)), id_(other.id_), lock_(std::move(other.lock_)) {
  other.id_ = 0;
}

OwnerLock& OwnerLock::operator=(OwnerLock&& other) noexcept {
  if (this != &other) {
    release();
    file_ = std::move(other.file_);
    id_ = other.id_;
    lock_ = std::move(other.lock_);
    other.id_ = 0;
  }
  return *this;
}

void OwnerLock::release() {
  // Removed while still locked: whoever opens it afterwards finds it gone.
  if (lock_) ::unlink(file_.c_str());
  lock_.reset();
  id_ = 0;
}

Status OwnerLock::create(const std::filesystem::path& managerDir, OwnerLock* lock) {
  for (int attempt = 0;; ++attempt) {
    OwnerLock made;
    made.id_ = randomId();
    made.file_ = DataRoot::ownerFile(managerDir, made.id_);
    int fd = ::open(made.file_.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      int error = errno;
      if (error == EEXIST && attempt < 3) continue;
      return Status::Error(error == ENOSPC ? MQRC_STORAGE_MEDIUM_FULL : MQRC_UNEXPECTED_ERROR,
                           "create " + made.file_.string() + ": " + std::strerror(error));
    }
    LockDescriptor descriptor(fd);
    if (!lockNow(fd)) {
      int error = errno;
      ::unlink(made.file_.c_str());
      return Status::Error(MQRC_UNEXPECTED_ERROR,
                           "lock " + made.file_.string() + ": " + std::strerror(error));
    }
    made.lock_ = std::move(descriptor);
    *lock = std::move(made);
    return Status::Ok();
  }
}

bool OwnerLock::claimIfDead(const std::filesystem::path& managerDir, int64_t id, OwnerLock* claim) {
  OwnerLock dead;
  dead.file_ = DataRoot::ownerFile(managerDir, id);
  int fd = ::open(dead.file_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  // No file: its owner ended (or a crash of the machine took the file).
  if (fd < 0 && errno != ENOENT) return false;
  if (fd >= 0) {
    LockDescriptor descriptor(fd);
    if (!lockNow(fd)) return false;
    dead.lock_ = std::move(descriptor);
  }
  dead.id_ = id;
  *claim = std::move(dead);
  return true;
}

}  // namespace lqm
