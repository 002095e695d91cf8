// Storage faults, simulated by a test file-system layer under SQLite (a VFS
// over the ordinary one). It remembers, for every write and truncate since a
// file's last sync, what it replaced: a "power loss" puts those bytes back,
// so the files hold exactly what syncs made durable, and every put and commit
// that lqm acknowledged must still be there. It can also fail every write, as
// a full disk does.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data_root.h"
#include "lqm_test_support.h"
#include "mqi/mqi.h"
#include "store.h"

namespace lqm::test {
namespace {

// What one write or truncate replaced: the file's size before it and the
// bytes it overwrote or cut off, from `offset` on.
struct Undo {
  int64_t offset;
  std::string bytes;
  sqlite3_int64 sizeBefore;
};

// Per file path, in order, everything not yet synced.
std::map<std::string, std::vector<Undo>>& unsynced() {
  static std::map<std::string, std::vector<Undo>> files;
  return files;
}

struct File {
  sqlite3_file base;
  sqlite3_file* real;
  const char* path;
};

sqlite3_vfs* realVfs() {
  static sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
  return vfs;
}

sqlite3_file* real(sqlite3_file* file) {
  return reinterpret_cast<File*>(file)->real;
}

// The bytes of [offset, offset + amount) that exist, and the file size.
Undo remember(sqlite3_file* file, int64_t offset, int64_t amount) {
  Undo undo{offset, {}, 0};
  sqlite3_file* f = real(file);
  f->pMethods->xFileSize(f, &undo.sizeBefore);
  int64_t present = std::max<int64_t>(0, std::min<int64_t>(amount, undo.sizeBefore - offset));
  undo.bytes.resize(present);
  if (present > 0) f->pMethods->xRead(f, undo.bytes.data(), static_cast<int>(present), offset);
  return undo;
}

int xClose(sqlite3_file* file) {
  return real(file)->pMethods->xClose(real(file));
}
int xRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}
// Temporary files have no name, and nothing to keep.
void track(sqlite3_file* file, Undo undo) {
  if (const char* path = reinterpret_cast<File*>(file)->path) {
    unsynced()[path].push_back(std::move(undo));
  }
}
// Set to make every write fail as on a full disk.
bool diskFull = false;

// Set when the log was started over or cut while the database held writes
// not yet synced: those writes are what was copied out of the log, and a
// power loss could keep the cut and lose them.
bool logCutEarly = false;
void checkLogCut(sqlite3_file* file) {
  const char* name = reinterpret_cast<File*>(file)->path;
  constexpr std::string_view kLog = "-wal";
  if (name == nullptr || !std::string_view(name).ends_with(kLog)) return;
  std::string_view path = name;
  auto database = unsynced().find(std::string(path.substr(0, path.size() - kLog.size())));
  if (database != unsynced().end() && !database->second.empty()) logCutEarly = true;
}

int xWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  if (diskFull) return SQLITE_FULL;
  // A log begins anew with its header.
  if (offset == 0) checkLogCut(file);
  Undo undo = remember(file, offset, amount);
  int code = real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
  track(file, std::move(undo));
  return code;
}
int xTruncate(sqlite3_file* file, sqlite3_int64 size) {
  checkLogCut(file);
  sqlite3_int64 current = 0;
  real(file)->pMethods->xFileSize(real(file), &current);
  Undo undo = remember(file, size, std::max<int64_t>(0, current - size));
  int code = real(file)->pMethods->xTruncate(real(file), size);
  track(file, std::move(undo));
  return code;
}
int xSync(sqlite3_file* file, int flags) {
  int code = real(file)->pMethods->xSync(real(file), flags);
  const char* path = reinterpret_cast<File*>(file)->path;
  if (code == SQLITE_OK && path != nullptr) unsynced().erase(path);
  return code;
}
int xFileSize(sqlite3_file* file, sqlite3_int64* size) {
  return real(file)->pMethods->xFileSize(real(file), size);
}
int xLock(sqlite3_file* file, int lock) {
  return real(file)->pMethods->xLock(real(file), lock);
}
int xUnlock(sqlite3_file* file, int lock) {
  return real(file)->pMethods->xUnlock(real(file), lock);
}
int xCheckReservedLock(sqlite3_file* file, int* out) {
  return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int xFileControl(sqlite3_file* file, int op, void* arg) {
  return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int xSectorSize(sqlite3_file* file) {
  return real(file)->pMethods->xSectorSize(real(file));
}
int xDeviceCharacteristics(sqlite3_file* file) {
  return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
int xShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
  return real(file)->pMethods->xShmMap(real(file), page, size, extend, out);
}
int xShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}
void xShmBarrier(sqlite3_file* file) {
  real(file)->pMethods->xShmBarrier(real(file));
}
int xShmUnmap(sqlite3_file* file, int deleteFlag) {
  return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}

const sqlite3_io_methods kMethods = {2,
                                     xClose,
                                     xRead,
                                     xWrite,
                                     xTruncate,
                                     xSync,
                                     xFileSize,
                                     xLock,
                                     xUnlock,
                                     xCheckReservedLock,
                                     xFileControl,
                                     xSectorSize,
                                     xDeviceCharacteristics,
                                     xShmMap,
                                     xShmLock,
                                     xShmBarrier,
                                     xShmUnmap,
                                     nullptr,
                                     nullptr};

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* wrapper = reinterpret_cast<File*>(file);
  wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
  wrapper->path = name;
  int code = realVfs()->xOpen(realVfs(), name, wrapper->real, flags, outFlags);
  wrapper->base.pMethods = wrapper->real->pMethods != nullptr ? &kMethods : nullptr;
  return code;
}

// A VFS that passes everything to the ordinary one except file methods.
sqlite3_vfs* powerLossVfs() {
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs made = *realVfs();
    made.szOsFile = static_cast<int>(sizeof(File)) + realVfs()->szOsFile;
    made.zName = "power-loss";
    made.pAppData = nullptr;
    made.xOpen = xOpen;
    return made;
  }();
  return &vfs;
}

// Puts back everything that was not synced, as a power loss would lose it;
// the shared-memory index, never synced, goes too.
void losePower(const std::filesystem::path& managerDir) {
  for (auto& [path, undos] : unsynced()) {
    int fd = ::open(path.c_str(), O_WRONLY);
    if (fd < 0) continue;
    for (auto undo = undos.rbegin(); undo != undos.rend(); ++undo) {
      if (!undo->bytes.empty() &&
          ::pwrite(fd, undo->bytes.data(), undo->bytes.size(), undo->offset) < 0) {
        ::_exit(20);
      }
      if (::ftruncate(fd, undo->sizeBefore) != 0) ::_exit(21);
    }
    ::close(fd);
  }
  std::filesystem::remove(DataRoot::databaseFile(managerDir).string() + "-shm");
}

std::string committed(const std::string& queue) {
  CommandResult browsed = runLqm({"browse", queue, "--json"});
  EXPECT_EQ(browsed.status, 0) << browsed.err;
  return browsed.out;
}

class StorageFaultTest : public DataRootTest {};

TEST_F(StorageFaultTest, EveryAcknowledgedPutAndCommitOutlivesAPowerLoss) {
  // Enough gets that their log, never synced, fills many times over.
  constexpr int kTaken = 600;
  defineQueue("Q", {"--max-depth", "9999"});
  defineQueue("GONE");
  defineQueue("TAKEN", {"--max-depth", "9999"});
  ASSERT_EQ(runLqm({"put", "GONE", "--correl-id", "G", "--data", "taken"}).status, 0);
  ASSERT_EQ(runLqm({"put", "TAKEN", "--correl-id", "T", "--data", "t", "--repeat",
                    std::to_string(kTaken)})
                .status,
            0);
  int acknowledged[2];
  ASSERT_EQ(::pipe(acknowledged), 0);
  pid_t child = ::fork();
  if (child == 0) {
    ::close(acknowledged[0]);
    if (sqlite3_vfs_register(powerLossVfs(), /*makeDefault=*/1) != SQLITE_OK) ::_exit(10);
    Session session;
    if (!session.open("Q", MQOO_OUTPUT)) ::_exit(11);
    Session gone;
    if (!gone.open("GONE", MQOO_INPUT_EXCLUSIVE)) ::_exit(12);
    auto acknowledge = [&](const std::string& what) {
      std::string line = what + "\n";
      if (::write(acknowledged[1], line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
        ::_exit(13);
      }
    };
    // A committed get, then puts alone and in units of work.
    Message message;
    GetMessageOptions gmo;
    gmo.options = MQGMO_SYNCPOINT;
    if (!gone.queue.get(message, gmo) || !gone.manager.commit()) ::_exit(14);
    acknowledge("got");
    // A unit of work large enough that its commit checkpoints the log.
    for (int i = 0; i < 1500; ++i) {
      if (put(session.queue, "BIG", std::string(3000, 'b'), MQPMO_SYNCPOINT) != 0) ::_exit(17);
    }
    if (!session.manager.commit()) ::_exit(18);
    acknowledge("big");
    for (int i = 0; i < 20; ++i) {
      std::string data = "m" + std::to_string(i);
      bool unit = i % 2 == 1;
      if (put(session.queue, "C", data, unit ? MQPMO_SYNCPOINT : MQPMO_NONE) != 0) ::_exit(15);
      if (unit && !session.manager.commit()) ::_exit(16);
      acknowledge(data);
    }
    // A unit of work of gets, backed out by the last connection to close:
    // neither the checkpoints between its gets nor the one at that close may
    // cut the log before what they copied out of it is synced.
    {
      Session taker;
      if (!taker.open("TAKEN", MQOO_INPUT_EXCLUSIVE)) ::_exit(19);
      for (int i = 0; i < kTaken; ++i) {
        if (getOne(taker.queue, MQGMO_SYNCPOINT) != MQRC_NONE) ::_exit(20);
      }
      if (!session.manager.disconnect() || !gone.manager.disconnect()) ::_exit(21);
    }
    if (logCutEarly) ::_exit(22);
    losePower(DataRoot::fromEnvironment().managerDir("QM"));
    ::_exit(0);
  }
  ::close(acknowledged[1]);
  std::string lines;
  char buffer[256];
  for (ssize_t n; (n = ::read(acknowledged[0], buffer, sizeof buffer)) > 0;)
    lines.append(buffer, n);
  ::close(acknowledged[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;

  std::string queue = committed("Q");
  int checked = 0;
  for (size_t at = 0, end; (end = lines.find('\n', at)) != std::string::npos; at = end + 1) {
    std::string what = lines.substr(at, end - at);
    if (what == "got") {
      EXPECT_EQ(committed("GONE"), "") << "a committed get came back";
    } else if (what == "big") {
      size_t count = 0;
      for (size_t big = 0; (big = queue.find("\"correlId\":\"BIG\"", big)) != std::string::npos;
           ++big) {
        ++count;
      }
      EXPECT_EQ(count, 1500u);
    } else {
      EXPECT_NE(queue.find("\"data\":\"" + what + "\""), std::string::npos) << what << " lost";
    }
    ++checked;
  }
  EXPECT_EQ(checked, 22);
  EXPECT_EQ(committedData("TAKEN").size(), static_cast<size_t>(kTaken));
}

// A connection stays unsynced after a transaction that needs no sync, until
// one that does; a write outside any transaction, which commits on its own,
// is synced all the same.
TEST_F(StorageFaultTest, AWriteThatCommitsOnItsOwnIsSyncedAfterAnyTransaction) {
  int status = inChild([] {
    if (sqlite3_vfs_register(powerLossVfs(), /*makeDefault=*/1) != SQLITE_OK) return 10;
    std::filesystem::path dir = DataRoot::fromEnvironment().managerDir("QM");
    Store store;
    if (!Store::open(DataRoot::databaseFile(dir), &store).ok()) return 11;
    QueueDefinition pending;
    pending.name = "PENDING";
    if (!store.begin(/*durable=*/false).ok() || !store.defineQueue(&pending).ok() ||
        !store.commit().ok()) {
      return 12;
    }
    QueueDefinition kept;
    kept.name = "KEPT";
    if (!store.defineQueue(&kept).ok()) return 13;
    losePower(dir);
    return 0;
  });
  ASSERT_EQ(status, 0) << "see the child's steps";
  EXPECT_EQ(runLqm({"browse", "KEPT"}).status, 0);
}

// A disconnect commits pending work; when that commit fails, the work is
// backed out, the disconnect says so, and the connection is gone anyway.
TEST_F(StorageFaultTest, ADisconnectWhoseCommitFailsBacksTheWorkOut) {
  defineQueue("Q");
  pid_t child = ::fork();
  if (child == 0) {
    if (sqlite3_vfs_register(powerLossVfs(), /*makeDefault=*/1) != SQLITE_OK) ::_exit(10);
    Session session;
    if (!session.open("Q", MQOO_OUTPUT)) ::_exit(11);
    if (put(session.queue, "C", "pending", MQPMO_SYNCPOINT) != 0) ::_exit(12);
    diskFull = true;
    if (session.manager.disconnect()) ::_exit(13);
    if (session.manager.reasonCode() != MQRC_BACKED_OUT) ::_exit(14);
    diskFull = false;
    if (put(session.queue, "C", "after") != MQRC_HCONN_ERROR) ::_exit(15);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's steps";
  EXPECT_EQ(committed("Q"), "");
}

// A commit or backout that fails leaves nothing of its unit of work to take
// effect later: the next commit or disconnect of the same connection deletes
// none of the messages it got, and they come back for everyone.
TEST_F(StorageFaultTest, AFailedCommitOrBackoutNeverTakesEffectLater) {
  defineQueue("Q");
  for (const char* data : {"one", "two"}) {
    ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", data}).status, 0);
  }
  for (bool commit : {true, false}) {
    SCOPED_TRACE(commit ? "commit" : "backout");
    pid_t child = ::fork();
    if (child == 0) {
      if (sqlite3_vfs_register(powerLossVfs(), /*makeDefault=*/1) != SQLITE_OK) ::_exit(10);
      Session session;
      if (!session.open("Q", MQOO_INPUT_SHARED | MQOO_OUTPUT)) ::_exit(11);
      Message message;
      GetMessageOptions gmo;
      gmo.options = MQGMO_SYNCPOINT;
      if (!session.queue.get(message, gmo)) ::_exit(12);
      if (put(session.queue, "C", "pending", MQPMO_SYNCPOINT) != 0) ::_exit(13);
      diskFull = true;
      bool ended = commit ? session.manager.commit() : session.manager.backout();
      diskFull = false;
      if (ended) ::_exit(14);
      if (session.manager.reasonCode() != MQRC_STORAGE_MEDIUM_FULL) ::_exit(15);
      bool told = session.manager.errorText().find("backed out") != std::string::npos;
      // Later work of the same connection is a new unit of work.
      if (put(session.queue, "C", "later", MQPMO_SYNCPOINT) != 0) ::_exit(17);
      if (!session.manager.commit()) ::_exit(18);
      if (!session.manager.disconnect()) ::_exit(19);
      ::_exit(told ? 0 : 16);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's steps";
    Session other;
    ASSERT_TRUE(other.open("Q", MQOO_INPUT_SHARED));
    std::string got;
    Message message;
    GetMessageOptions gmo;
    gmo.matchOptions = MQMO_NONE;
    while (other.queue.get(message, gmo)) got += std::string(message.data()) + " ";
    EXPECT_EQ(other.queue.reasonCode(), MQRC_NO_MSG_AVAILABLE) << other.queue.errorText();
    EXPECT_EQ(got, "one two later ");
    for (const char* data : {"one", "two"}) {
      ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", data}).status, 0);
    }
  }
}

}  // namespace
}  // namespace lqm::test
