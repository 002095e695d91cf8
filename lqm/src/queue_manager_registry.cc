#include "queue_manager_registry.h"

#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "durable_file.h"
#include "lqm/mq_constants.h"
#include "name.h"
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

// Empty when there is no default (or it is unreadable or no valid name).
std::string readDefault(const DataRoot& root) {
  std::string text;
  if (!readWholeFile(root.defaultFile(), &text)) return "";
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return isValidName(text) ? text : "";
}

Status existingManagerDir(const DataRoot& root, std::string_view name, fs::path* dir) {
  if (Status s = checkName(name); !s.ok()) return s;
  fs::path found = root.managerDir(name);
  std::error_code error;
  if (!fs::exists(DataRoot::databaseFile(found), error)) return nameError(name, "does not exist");
  *dir = found;
  return Status::Ok();
}

}  // namespace

Status createQueueManager(const DataRoot& root, std::string_view name, bool makeDefault) {
  if (Status s = checkName(name); !s.ok()) return s;
  fs::path target = root.managerDir(name);
  std::error_code error;
  if (fs::exists(target, error)) {
    return Status::Error(MQRC_OBJECT_ALREADY_EXISTS,
                         "queue manager " + std::string(name) + " already exists");
  }
  // Built in a staging directory, then renamed into place: a connect never
  // sees a half-made queue manager, and two creators cannot both win.
  fs::path staged;
  if (Status s = makeUniqueDirectory(root.stagingDir(), "create-", &staged); !s.ok()) return s;
  fs::create_directories(staged / "locks", error);
  Status made = error ? Status::Error(MQRC_UNEXPECTED_ERROR, "create " + staged.string())
                      : Store::create(DataRoot::databaseFile(staged));
  if (made.ok()) {
    fs::create_directories(root.managersDir(), error);
    if (::rename(staged.c_str(), target.c_str()) != 0) {
      made = (errno == EEXIST || errno == ENOTEMPTY)
                 ? Status::Error(MQRC_OBJECT_ALREADY_EXISTS,
                                 "queue manager " + std::string(name) + " already exists")
                 : Status::Error(MQRC_UNEXPECTED_ERROR,
                                 "rename " + staged.string() + ": " + std::strerror(errno));
    }
  }
  if (!made.ok()) {
    fs::remove_all(staged, error);
    return made;
  }
  syncDirectory(root.managersDir());
  if (makeDefault) return setDefaultQueueManager(root, name);
  return Status::Ok();
}

Status deleteQueueManager(const DataRoot& root, std::string_view name) {
  fs::path dir;
  if (Status s = existingManagerDir(root, name, &dir); !s.ok()) return s;
  // Moved out of sight first, so that it disappears at once for connects,
  // then removed at leisure.
  fs::path trash;
  if (Status s = makeUniqueDirectory(root.stagingDir(), "delete-", &trash); !s.ok()) return s;
  if (::rename(dir.c_str(), (trash / "manager").c_str()) != 0) {
    Status failed = Status::Error(MQRC_UNEXPECTED_ERROR,
                                  "rename " + dir.string() + ": " + std::strerror(errno));
    std::error_code ignored;
    fs::remove_all(trash, ignored);
    return failed;
  }
  syncDirectory(root.managersDir());
  std::error_code error;
  fs::remove_all(trash, error);
  if (readDefault(root) == name) {
    fs::remove(root.defaultFile(), error);
    syncDirectory(root.path());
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
  return replaceFileDurably(root.defaultFile(), std::string(name) + "\n");
}

Status listQueueManagers(const DataRoot& root, std::vector<QueueManagerInfo>* managers) {
  managers->clear();
  std::string defaultName = readDefault(root);
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(root.managersDir(), error)) {
    std::optional<std::string> name = decodeName(entry.path().filename().string());
    if (!name || !isValidName(*name)) continue;
    Store store;
    bool running = false;
    if (Status s = Store::open(DataRoot::databaseFile(entry.path()), &store); !s.ok()) continue;
    if (Status s = store.isRunning(&running); !s.ok()) return s;
    managers->push_back({*name, running, *name == defaultName});
  }
  std::sort(managers->begin(), managers->end(),
            [](const QueueManagerInfo& a, const QueueManagerInfo& b) { return a.name < b.name; });
  return Status::Ok();
}

Status locateQueueManager(const DataRoot& root, std::string_view name, std::string* actual,
                          fs::path* dir) {
  std::string chosen(name);
  if (chosen.empty()) {
    chosen = readDefault(root);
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
  if (Status s = Store::open(DataRoot::databaseFile(*dir), store); !s.ok()) return s;
  bool running = false;
  if (Status s = store->isRunning(&running); !s.ok()) return s;
  if (!running) {
    return Status::Error(MQRC_Q_MGR_NOT_AVAILABLE, "queue manager " + *actual + " is stopped");
  }
  return Status::Ok();
}

}  // namespace lqm
