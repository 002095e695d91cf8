#include "existing_log_vfs.h"

#include <sqlite3.h>

namespace lqm {
namespace {

constexpr const char* kName = "lqm-existing-log";

// The file layer underneath: the default when this one was registered.
sqlite3_vfs* baseVfs = nullptr;

// SQLite opens a database's log asking to create it, and a file it may have
// created has its directory synced at the file's first sync: a device flush
// in every process that commits, although the log outlives its connections
// (it is kept at close) and was made durable by the process that created it.
// A log that exists is opened without asking to create it, so only the
// process that makes the file syncs its directory.
int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  if ((flags & SQLITE_OPEN_WAL) != 0 && (flags & SQLITE_OPEN_CREATE) != 0) {
    int code = baseVfs->xOpen(baseVfs, name, file, flags & ~SQLITE_OPEN_CREATE, outFlags);
    // CANTOPEN: there is no log yet (or it went since); make it as SQLite would.
    if ((code & 0xFF) != SQLITE_CANTOPEN) return code;
  }
  return baseVfs->xOpen(baseVfs, name, file, flags, outFlags);
}

}  // namespace

void useExistingLogVfs() {
  // Registered once, and kept for the life of the process, as SQLite requires.
  static sqlite3_vfs vfs;
  static const bool registered = [] {
    if (sqlite3_initialize() != SQLITE_OK) return false;
    // Over whatever file layer is the default: the system's, or one that a
    // test put in its place to play a full disk or a power loss.
    baseVfs = sqlite3_vfs_find(nullptr);
    if (baseVfs == nullptr) return false;
    vfs = *baseVfs;
    vfs.pNext = nullptr;
    vfs.zName = kName;
    vfs.xOpen = openFile;
    return sqlite3_vfs_register(&vfs, /*makeDflt=*/1) == SQLITE_OK;
  }();
  static_cast<void>(registered);
}

}  // namespace lqm
