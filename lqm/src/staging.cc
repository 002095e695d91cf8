#include "staging.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "mqi/mqi.h"
#include "path_check.h"

namespace lqm {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFreshPrefix = ".fresh-";

// Opens and locks a directory without following a link; none, with errno
// set, when it cannot, or when another process holds it.
LockDescriptor lockDirectory(const fs::path& dir) {
  LockDescriptor lock(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (lock && !lock.tryLock(LockMode::kExclusive)) {
    const int error = errno;
    lock.reset();
    errno = error;
  }
  return lock;
}

Status ensureStagingRoot(const DataRoot& root) {
  bool exists = false;
  if (Status s = checkEntry(root.stagingDir(), EntryKind::kDirectory, &exists); !s.ok()) return s;
  if (!exists && ::mkdir(root.stagingDir().c_str(), 0700) != 0 && errno != EEXIST) {
    return systemError("create directory", root.stagingDir());
  }
  return checkEntry(root.stagingDir(), EntryKind::kDirectory, &exists);
}

}  // namespace

Status StagingDirectory::make(const DataRoot& root, std::string_view prefix,
                              StagingDirectory* dir) {
  if (Status s = ensureStagingRoot(root); !s.ok()) return s;
  // Made under a name of its own, locked, and only then given its name: no
  // one ever sees it unlocked under that name. A process killed in between
  // leaves an empty directory of the first name, which the clean-up removes
  // once it can lock it; one that it takes meanwhile is made again.
  StagingDirectory made;
  for (int attempt = 0;; ++attempt) {
    std::string fresh = (root.stagingDir() / kFreshPrefix).string() + "XXXXXX";
    if (::mkdtemp(fresh.data()) == nullptr) return systemError("create directory", fresh);
    made.lock_ = lockDirectory(fresh);
    bool taken = errno == ENOENT || errno == EWOULDBLOCK;
    if (!made.lock_) {
      if (taken && attempt < 3) continue;
      Status failed = systemError("lock directory", fresh);
      ::rmdir(fresh.c_str());
      return failed;
    }
    made.path_ =
        root.stagingDir() /
        (std::string(prefix) + fresh.substr(fresh.size() - std::string_view("XXXXXX").size()));
    if (::rename(fresh.c_str(), made.path_.c_str()) == 0) break;
    if (errno == ENOENT && attempt < 3) continue;
    Status failed = systemError("rename " + fresh + " to", made.path_);
    ::rmdir(fresh.c_str());
    return failed;
  }
  *dir = std::move(made);
  return Status::Ok();
}

Status removeAbandonedStaging(const DataRoot& root) {
  bool exists = false;
  if (Status s = checkEntry(root.stagingDir(), EntryKind::kDirectory, &exists);
      !s.ok() || !exists) {
    return s;
  }
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(root.stagingDir(), error)) {
    const LockDescriptor lock = lockDirectory(entry.path());
    if (!lock) continue;  // in use, or not a directory lqm made
    if (entry.path().filename().string().starts_with(kFreshPrefix)) {
      // Left by a maker killed before it named it; always empty.
      ::rmdir(entry.path().c_str());
      continue;
    }
    std::error_code removeError;
    fs::remove_all(entry.path(), removeError);
    if (removeError) {
      return Status::Error(MQRC_UNEXPECTED_ERROR, "remove the abandoned " + entry.path().string() +
                                                      ": " + removeError.message());
    }
  }
  if (error) {
    return Status::Error(MQRC_UNEXPECTED_ERROR,
                         "read directory " + root.stagingDir().string() + ": " + error.message());
  }
  return Status::Ok();
}

}  // namespace lqm
