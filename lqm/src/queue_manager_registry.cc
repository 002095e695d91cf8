#include "queue_manager_registry.h"

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "durable_file.h"
#include "group_access.h"
#include "mqi/mqi.h"
#include "name.h"
#include "path_check.h"
#include "staging.h"
#include "store.h"

namespace lqm {
namespace {

namespace fs = std::filesystem;

Status nameError(std::string_view name, std::string_view problem) {
  return Status::Error(MQRC_Q_MGR_NAME_ERROR,
                       "queue manager " + std::string(name) + " " + std::string(problem));
}

Status checkName(std::string_view name) {
  if (!isValidName(name)) {
    return Status::Error(MQRC_Q_MGR_NAME_ERROR,
                         "invalid queue manager name '" + std::string(name) + "'");
  }
  return Status::Ok();
}

// The default queue manager's name; empty when there is none (no file, or
// one that names no valid queue manager). A file that cannot be read is an
// error that says why, so that a permission problem is not taken for the
// absence of a default.
Status readDefault(const DataRoot& root, std::string* name) {
  name->clear();
  std::string text;
  if (!readWholeFile(root.defaultFile(), &text)) {
    if (errno == ENOENT) return Status::Ok();
    int error = errno;
    Status failed =
        systemError("cannot read the name of the default queue manager from", root.defaultFile());
    if (error == EACCES || error == EPERM) {
      return Status::Error(MQRC_NOT_AUTHORIZED, failed.message());
    }
    return failed;
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  if (isValidName(text)) *name = text;
  return Status::Ok();
}

// Makes `name` the default: written in a staging directory of its own (a
// writer killed midway leaves nothing that the next one does not remove),
// then renamed over the old file. Whoever may read the data root may read
// the file: every member of a group that shares it needs the default.
Status writeDefault(const DataRoot& root, std::string_view name) {
  struct stat rootDir;
  if (::stat(root.path().c_str(), &rootDir) != 0) return systemError("examine", root.path());
  StagingDirectory staged;
  if (Status s = StagingDirectory::make(root, "default-", &staged); !s.ok()) return s;
  fs::path written = staged.path() / "default";
  Status done = writeFileDurably(written, std::string(name) + "\n");
  if (done.ok() &&
      ::chmod(written.c_str(), S_IRUSR | S_IWUSR | (rootDir.st_mode & (S_IRGRP | S_IROTH))) != 0) {
    done = systemError("give read access to", written);
  }
  if (done.ok() && ::rename(written.c_str(), root.defaultFile().c_str()) != 0) {
    done = systemError("rename " + written.string() + " to", root.defaultFile());
  }
  if (done.ok()) syncDirectory(root.path());
  std::error_code ignored;
  fs::remove_all(staged.path(), ignored);
  return done;
}

Status missing(std::string_view name) {
  return nameError(name, "does not exist");
}

// The queue manager's directory, with its database and lock directory, each
// what lqm made there; MQRC_Q_MGR_NAME_ERROR when there is none.
Status existingManagerDir(const DataRoot& root, std::string_view name, fs::path* dir) {
  if (Status s = checkName(name); !s.ok()) return s;
  fs::path found = root.managerDir(name);
  bool exists = false;
  if (Status s = checkDataRoot(root.path(), &exists); !s.ok() || !exists) {
    return s.ok() ? missing(name) : s;
  }
  for (const auto& [path, kind] :
       {std::pair{root.managersDir(), EntryKind::kDirectory},
        std::pair{found, EntryKind::kDirectory},
        std::pair{DataRoot::databaseFile(found), EntryKind::kRegularFile}}) {
    if (Status s = checkEntry(path, kind, &exists); !s.ok() || !exists) {
      return s.ok() ? missing(name) : s;
    }
  }
  fs::path locks = found / "locks";
  if (Status s = checkEntry(locks, EntryKind::kDirectory, &exists); !s.ok()) return s;
  if (!exists) {
    // A delete may have moved the whole directory away since it was checked.
    if (Status s = checkEntry(found, EntryKind::kDirectory, &exists); !s.ok() || !exists) {
      return s.ok() ? missing(name) : s;
    }
    return Status::Error(
        MQRC_UNEXPECTED_ERROR,
        "queue manager " + std::string(name) + " has lost its lock directory " + locks.string());
  }
  *dir = found;
  return Status::Ok();
}

// SQLite opens no file whose absolute path is longer than this, and the
// longest of a queue manager's files is its log.
constexpr size_t kLongestSqlitePath = 512;

Status checkPathLength(const DataRoot& root, std::string_view name) {
  std::error_code error;
  fs::path absolute = fs::absolute(DataRoot::databaseFile(root.managerDir(name)), error);
  size_t length = absolute.string().size() + std::string_view("-wal").size();
  if (error || length <= kLongestSqlitePath) return Status::Ok();
  return Status::Error(MQRC_Q_MGR_NAME_ERROR,
                       "queue manager " + std::string(name) + " would keep its log at a path of " +
                           std::to_string(length) + " bytes, longer than the " +
                           std::to_string(kLongestSqlitePath) +
                           " that the database can open; choose a shorter name or data root");
}

// Makes a directory of the data root's layout if it is missing.
Status ensureDirectory(const fs::path& dir) {
  bool exists = false;
  if (Status s = checkEntry(dir, EntryKind::kDirectory, &exists); !s.ok() || exists) return s;
  if (::mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
    return systemError("create directory", dir);
  return checkEntry(dir, EntryKind::kDirectory, &exists);
}

// A shared creation: the queue manager that is made, and the data root's own
// directories when this user made them, so that the next member of the
// group can create, use and delete queue managers beside it.
Status shareCreation(const DataRoot& root, const fs::path& made) {
  gid_t group = 0;
  if (Status s = groupOf(root.path(), &group); !s.ok()) return s;
  for (const fs::path& dir : {root.managersDir(), root.stagingDir()}) {
    struct stat found;
    if (::lstat(dir.c_str(), &found) != 0) return systemError("examine", dir);
    if (found.st_uid != ::geteuid()) continue;
    if (Status s = shareWithGroup(dir, group); !s.ok()) return s;
  }
  return shareTreeWithGroup(made, group);
}

}  // namespace

Status createQueueManager(const DataRoot& root, std::string_view name,
                          const CreateOptions& options) {
  const bool makeDefault = options.makeDefault;
  if (Status s = checkName(name); !s.ok()) return s;
  if (Status s = checkPathLength(root, name); !s.ok()) return s;
  bool exists = false;
  if (Status s = checkDataRoot(root.path(), &exists); !s.ok()) return s;
  std::error_code error;
  if (!exists && !fs::create_directories(root.path(), error) && error) {
    return Status::Error(MQRC_UNEXPECTED_ERROR,
                         "create data root " + root.path().string() + ": " + error.message());
  }
  if (Status s = ensureDirectory(root.managersDir()); !s.ok()) return s;
  fs::path target = root.managerDir(name);
  if (Status s = checkEntry(target, EntryKind::kDirectory, &exists); !s.ok()) return s;
  if (exists) {
    return Status::Error(MQRC_OBJECT_ALREADY_EXISTS,
                         "queue manager " + std::string(name) + " already exists");
  }
  if (Status s = removeAbandonedStaging(root); !s.ok()) return s;
  // Built in a staging directory, then renamed into place: a connect never
  // sees a half-made queue manager, and two creators cannot both win. The
  // default, if asked for, is written first: a create killed in between
  // leaves a default that names no queue manager yet, and running the same
  // create again completes it.
  StagingDirectory staged;
  if (Status s = StagingDirectory::make(root, "create-", &staged); !s.ok()) return s;
  fs::path locks = staged.path() / "locks";
  Status made = ::mkdir(locks.c_str(), 0755) == 0
                    ? Store::create(DataRoot::databaseFile(staged.path()))
                    : systemError("create directory", locks);
  if (made.ok() && options.shared) made = shareCreation(root, staged.path());
  std::string previousDefault;
  bool defaultRead = false;
  if (made.ok() && makeDefault) {
    defaultRead = readDefault(root, &previousDefault).ok();
    made = writeDefault(root, name);
  }
  if (made.ok() && ::rename(staged.path().c_str(), target.c_str()) != 0) {
    made = (errno == EEXIST || errno == ENOTEMPTY)
               ? Status::Error(MQRC_OBJECT_ALREADY_EXISTS,
                               "queue manager " + std::string(name) + " already exists")
               : systemError("rename " + staged.path().string() + " to", target);
    // Not created here: the default is what it was.
    if (makeDefault && defaultRead) {
      if (previousDefault.empty()) {
        ::unlink(root.defaultFile().c_str());
      } else {
        static_cast<void>(writeDefault(root, previousDefault));
      }
    }
  }
  if (!made.ok()) {
    fs::remove_all(staged.path(), error);
    return made;
  }
  syncDirectory(root.managersDir());
  return Status::Ok();
}

Status deleteQueueManager(const DataRoot& root, std::string_view name) {
  fs::path dir;
  if (Status s = existingManagerDir(root, name, &dir); !s.ok()) return s;
  if (Status s = removeAbandonedStaging(root); !s.ok()) return s;
  // Moved out of sight first, so that it disappears at once for connects,
  // then removed at leisure.
  StagingDirectory trash;
  if (Status s = StagingDirectory::make(root, "delete-", &trash); !s.ok()) return s;
  if (::rename(dir.c_str(), (trash.path() / "manager").c_str()) != 0) {
    // Another delete won the race: for this one, there is no such queue manager.
    Status failed = errno == ENOENT ? missing(name) : systemError("rename", dir);
    std::error_code ignored;
    fs::remove_all(trash.path(), ignored);
    return failed;
  }
  syncDirectory(root.managersDir());
  if (std::string defaultName; readDefault(root, &defaultName).ok() && defaultName == name) {
    std::error_code ignored;
    fs::remove(root.defaultFile(), ignored);
    syncDirectory(root.path());
  }
  std::error_code error;
  fs::remove_all(trash.path(), error);
  if (error) {
    return Status::Error(MQRC_UNEXPECTED_ERROR,
                         "queue manager " + std::string(name) +
                             " is deleted, but its files could not be removed from " +
                             trash.path().string() + ": " + error.message());
  }
  return Status::Ok();
}

Status setQueueManagerRunning(const DataRoot& root, std::string_view name, bool running) {
  fs::path dir;
  if (Status s = existingManagerDir(root, name, &dir); !s.ok()) return s;
  Store store;
  if (Status s = Store::open(DataRoot::databaseFile(dir), &store); !s.ok()) return s;
  return store.setRunning(running);
}

Status setDefaultQueueManager(const DataRoot& root, std::string_view name) {
  fs::path dir;
  if (Status s = existingManagerDir(root, name, &dir); !s.ok()) return s;
  if (Status s = removeAbandonedStaging(root); !s.ok()) return s;
  return writeDefault(root, name);
}

Status listQueueManagers(const DataRoot& root, std::vector<QueueManagerInfo>* managers) {
  managers->clear();
  bool exists = false;
  if (Status s = checkDataRoot(root.path(), &exists); !s.ok() || !exists) return s;
  if (Status s = checkEntry(root.managersDir(), EntryKind::kDirectory, &exists);
      !s.ok() || !exists) {
    return s;
  }
  // An unreadable default is reported by a connect to it; here no one is
  // marked as the default.
  std::string defaultName;
  if (!readDefault(root, &defaultName).ok()) defaultName.clear();
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(root.managersDir(), error)) {
    std::string file = entry.path().filename().string();
    std::optional<std::string> name = decodeName(file);
    QueueManagerInfo info;
    if (!name || !isValidName(*name)) {
      info.name = file;
      info.problem = entry.path().string() + " is not a queue manager that lqm made";
      managers->push_back(std::move(info));
      continue;
    }
    info.name = *name;
    info.isDefault = *name == defaultName;
    fs::path dir;
    Store store;
    Status read = existingManagerDir(root, *name, &dir);
    if (read.ok()) read = Store::open(DataRoot::databaseFile(dir), &store);
    if (read.ok()) read = store.isRunning(&info.running);
    if (!read.ok()) info.problem = read.message();
    managers->push_back(std::move(info));
  }
  if (error) {
    return Status::Error(MQRC_UNEXPECTED_ERROR,
                         "read directory " + root.managersDir().string() + ": " + error.message());
  }
  std::sort(managers->begin(), managers->end(),
            [](const QueueManagerInfo& a, const QueueManagerInfo& b) { return a.name < b.name; });
  return Status::Ok();
}

Status locateQueueManager(const DataRoot& root, std::string_view name, std::string* actual,
                          fs::path* dir) {
  std::string chosen(name);
  if (chosen.empty()) {
    if (Status s = readDefault(root, &chosen); !s.ok()) return s;
    if (chosen.empty()) {
      return Status::Error(MQRC_Q_MGR_NAME_ERROR, "there is no default queue manager");
    }
  }
  if (Status s = existingManagerDir(root, chosen, dir); !s.ok()) return s;
  *actual = chosen;
  return Status::Ok();
}

Status openRunningQueueManager(const DataRoot& root, std::string_view name, std::string* actual,
                               fs::path* dir, Store* store) {
  if (Status s = locateQueueManager(root, name, actual, dir); !s.ok()) return s;
  if (Status s = Store::open(DataRoot::databaseFile(*dir), store); !s.ok()) {
    // A delete that moved it away meanwhile: it no longer exists.
    fs::path again;
    if (Status gone = existingManagerDir(root, *actual, &again);
        gone.reason() == MQRC_Q_MGR_NAME_ERROR) {
      return gone;
    }
    return s;
  }
  bool running = false;
  if (Status s = store->isRunning(&running); !s.ok()) return s;
  if (!running) {
    return Status::Error(MQRC_Q_MGR_NOT_AVAILABLE, "queue manager " + *actual + " is stopped");
  }
  return Status::Ok();
}

}  // namespace lqm
