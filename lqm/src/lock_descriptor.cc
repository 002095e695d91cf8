#include "lock_descriptor.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include <mutex>
#include <unordered_set>

#include "lqm/process_mark.h"

namespace lqm {

namespace {

// Every open lock descriptor of the process. The handlers hold the mutex
// across fork, so that no descriptor is half made or half closed in the child.
//
// Until the child has closed its copies, the locks are the child's too: a
// parent that closed a hold right after fork() returned could find it still
// held. So fork() returns in the parent only once the child has let go, or
// ended: the child says so through a pipe made for the fork.
struct Registry {
  std::mutex mutex;
  std::unordered_set<int*> descriptors;
  int letGo[2] = {-1, -1};
};

Registry& registry();

void prepare() {
  Registry& all = registry();
  all.mutex.lock();
  if (!all.descriptors.empty() && ::pipe2(all.letGo, O_CLOEXEC) != 0) {
    all.letGo[0] = all.letGo[1] = -1;
  }
}

void closeEnd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

void inParent() {
  Registry& all = registry();
  if (all.letGo[0] >= 0) {
    closeEnd(all.letGo[1]);
    char byte;
    while (::read(all.letGo[0], &byte, 1) < 0 && errno == EINTR) {
    }
    closeEnd(all.letGo[0]);
  }
  all.mutex.unlock();
}

void inChild() {
  Registry& all = registry();
  for (int* fd : all.descriptors) closeEnd(*fd);
  all.descriptors.clear();
  closeEnd(all.letGo[0]);
  if (all.letGo[1] >= 0) {
    char byte = 0;
    while (::write(all.letGo[1], &byte, 1) < 0 && errno == EINTR) {
    }
    closeEnd(all.letGo[1]);
  }
  all.mutex.unlock();
}

Registry& registry() {
  static Registry* const instance = [] {
    // Never destroyed: descriptors may close during the process's exit.
    auto* made = new Registry();
    ::pthread_atfork(prepare, inParent, inChild);
    return made;
  }();
  return *instance;
}

}  // namespace

LockDescriptor::LockDescriptor(int fd) {
  if (fd < 0) return;
  fd_ = std::make_unique<int>(fd);
  Registry& all = registry();
  std::lock_guard<std::mutex> lock(all.mutex);
  all.descriptors.insert(fd_.get());
}

LockDescriptor::~LockDescriptor() {
  reset();
}

LockDescriptor& LockDescriptor::operator=(LockDescriptor&& other) noexcept {
  if (this != &other) {
    reset();
    fd_ = std::move(other.fd_);
  }
  return *this;
}

int LockDescriptor::get() const {
  return fd_ ? *fd_ : -1;
}

void LockDescriptor::reset() {
  if (!fd_) return;
  {
    Registry& all = registry();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.descriptors.erase(fd_.get());
    if (*fd_ >= 0) ::close(*fd_);
  }
  fd_.reset();
}

bool LockDescriptor::tryLock(LockMode mode) const {
  const int operation = (mode == LockMode::kExclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  int result;
  do {
    result = ::flock(get(), operation);
  } while (result != 0 && errno == EINTR);
  return result == 0;
}

void installForkHandlers() {
  registry();
}

}  // namespace lqm
