#include "input_hold.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "mqi/mqi.h"
#include "path_check.h"

namespace lqm {

Status InputHold::acquire(const std::filesystem::path& lockFile, bool exclusive, InputHold* hold) {
  // The lock directory is made with the queue manager and never created
  // here: a connection to a deleted queue manager must not bring back a
  // directory of its name. Read access is all a lock needs, so a lock file
  // that another user made does not lock the owner out; a link is never
  // followed, and a fifo must not block the open.
  int fd = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == ELOOP) {
      return Status::Error(
          MQRC_UNEXPECTED_ERROR,
          "lock file " + lockFile.string() + " is a symbolic link, which lqm does not follow");
    }
    return systemError("open lock file", lockFile);
  }
  InputHold taken;
  taken.lock_ = LockDescriptor(fd);
  struct stat status;
  if (::fstat(fd, &status) != 0) return systemError("examine lock file", lockFile);
  if (!S_ISREG(status.st_mode)) {
    return Status::Error(
        MQRC_UNEXPECTED_ERROR,
        "lock file " + lockFile.string() + " is not a regular file, so not what lqm made there");
  }
  if (!taken.lock_.tryLock(exclusive ? LockMode::kExclusive : LockMode::kShared)) {
    if (errno == EWOULDBLOCK) return Status::Error(MQRC_OBJECT_IN_USE, "queue is in use");
    return systemError("lock", lockFile);
  }
  *hold = std::move(taken);
  return Status::Ok();
}

}  // namespace lqm
