#include "owner_lock.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <system_error>

#include "data_root.h"
#include "message_id.h"
#include "mqi/mqi.h"
#include "path_check.h"

namespace lqm {
namespace {

int64_t randomId() {
  MessageId bytes = newMessageId();
  uint64_t value = 0;
  std::memcpy(&value, bytes.data(), sizeof value);
  // Positive and never 0, which stands for "no owner".
  return static_cast<int64_t>(value >> 2) + 1;
}

// An owner file while it is made: no one takes it for an owner's.
std::filesystem::path freshFile(const std::filesystem::path& ownerFile) {
  std::filesystem::path fresh = ownerFile;
  return fresh.replace_extension(".fresh");
}

// The id of an owner file's name (sixteen hex digits and `extension`); 0 if
// the name is not one.
int64_t idOf(std::string_view name, std::string_view extension) {
  constexpr size_t kDigits = 16;
  if (name.size() != kDigits + extension.size() || !name.ends_with(extension)) return 0;
  std::string digits(name.substr(0, kDigits));
  if (digits.find_first_not_of("0123456789abcdef") != std::string::npos) return 0;
  return static_cast<int64_t>(std::strtoull(digits.c_str(), nullptr, 16));
}

struct DirectoryCloser {
  void operator()(DIR* directory) const { ::closedir(directory); }
};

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
  // Whoever may read the lock directory (every user of the queue manager)
  // may read the file, and so tell whether its owner lives.
  std::filesystem::path locks = DataRoot::locksDir(managerDir);
  struct stat directory;
  if (::stat(locks.c_str(), &directory) != 0) return systemError("examine", locks);
  mode_t mode = S_IRUSR | S_IWUSR | (directory.st_mode & (S_IRGRP | S_IROTH));
  for (int attempt = 0;; ++attempt) {
    OwnerLock made;
    made.id_ = randomId();
    made.file_ = DataRoot::ownerFile(managerDir, made.id_);
    // Made under another name, locked, and only then named as an owner's:
    // no one ever finds an owner file unlocked while its owner lives.
    std::filesystem::path fresh = freshFile(made.file_);
    int fd = ::open(fresh.c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST && attempt < 3) continue;
      return systemError("create", fresh);
    }
    LockDescriptor descriptor(fd);
    Status failed;
    if (!descriptor.tryLock(LockMode::kExclusive)) {
      // Held by one that took it for a killed creator's file, and removes it.
      if (errno == EWOULDBLOCK && attempt < 3) continue;
      failed = systemError("lock", fresh);
    } else if (::fchmod(fd, mode) != 0) {
      failed = systemError("give read access to", fresh);
    } else if (::rename(fresh.c_str(), made.file_.c_str()) != 0) {
      // ENOENT: taken for a killed creator's file and removed; try again.
      if (errno == ENOENT && attempt < 3) continue;
      failed = systemError("rename " + fresh.string() + " to", made.file_);
    }
    if (!failed.ok()) {
      ::unlink(fresh.c_str());
      return failed;
    }
    made.lock_ = std::move(descriptor);
    *lock = std::move(made);
    return Status::Ok();
  }
}

Status OwnerLock::claimIfDead(const std::filesystem::path& managerDir, int64_t id, OwnerLock* claim,
                              bool* dead) {
  *dead = false;
  OwnerLock found;
  found.file_ = DataRoot::ownerFile(managerDir, id);
  int fd = ::open(found.file_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  // No file: its owner ended (or a crash of the machine took the file).
  if (fd < 0 && errno != ENOENT) {
    int error = errno;
    Status failed = systemError("cannot tell whether the unit of work of owner file", found.file_);
    return Status::Error(error == EACCES || error == EPERM ? MQRC_NOT_AUTHORIZED : failed.reason(),
                         failed.message() + "; its messages stay taken until it can be read");
  }
  if (fd >= 0) {
    LockDescriptor descriptor(fd);
    if (!descriptor.tryLock(LockMode::kExclusive)) return Status::Ok();  // alive
    found.lock_ = std::move(descriptor);
  }
  found.id_ = id;
  *claim = std::move(found);
  *dead = true;
  return Status::Ok();
}

Status OwnerLock::listFiles(const std::filesystem::path& managerDir, std::vector<int64_t>* owners) {
  owners->clear();
  std::filesystem::path locks = DataRoot::locksDir(managerDir);
  // Read entry by entry as names: the directory also holds a lock file per
  // queue, thousands of them, which every connect steps over, and a
  // std::filesystem entry costs a path object each.
  std::unique_ptr<DIR, DirectoryCloser> directory(::opendir(locks.c_str()));
  int error = directory ? 0 : errno;
  while (directory) {
    errno = 0;
    const dirent* entry = ::readdir(directory.get());
    if (entry == nullptr) {
      error = errno;
      break;
    }
    std::string_view name = entry->d_name;
    if (int64_t id = idOf(name, ".owner"); id != 0) {
      owners->push_back(id);
    } else if (idOf(name, ".fresh") != 0) {
      // A creator killed before it named its file: nothing can have been
      // taken in its name. Removed once no one holds it.
      std::string path = (locks / name).string();
      const LockDescriptor fresh(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
      if (fresh && fresh.tryLock(LockMode::kExclusive)) ::unlink(path.c_str());
    }
  }
  if (error != 0) {
    return Status::Error(MQRC_UNEXPECTED_ERROR, "read directory " + locks.string() + ": " +
                                                    std::generic_category().message(error));
  }
  return Status::Ok();
}

}  // namespace lqm
