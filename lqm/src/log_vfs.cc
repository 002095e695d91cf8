#include "log_vfs.h"

namespace lqm {
namespace {

constexpr const char* kName = "lqm-log";

// The file layer underneath: the default when this one was registered.
sqlite3_vfs* baseVfs = nullptr;

// A write-ahead log: the layer underneath's file, which follows it in the
// memory SQLite gives the layer for each file, and whether its syncs run.
struct LogFile {
  sqlite3_file base;
  sqlite3_file* real;
  bool syncs;
};

sqlite3_file* real(sqlite3_file* file) {
  return reinterpret_cast<LogFile*>(file)->real;
}

int logClose(sqlite3_file* file) {
  return real(file)->pMethods->xClose(real(file));
}
int logRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return real(file)->pMethods->xRead(real(file), buffer, amount, offset);
}
int logWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  return real(file)->pMethods->xWrite(real(file), buffer, amount, offset);
}
int logTruncate(sqlite3_file* file, sqlite3_int64 size) {
  return real(file)->pMethods->xTruncate(real(file), size);
}
int logSync(sqlite3_file* file, int flags) {
  if (!reinterpret_cast<LogFile*>(file)->syncs) return SQLITE_OK;
  return real(file)->pMethods->xSync(real(file), flags);
}
int logFileSize(sqlite3_file* file, sqlite3_int64* size) {
  return real(file)->pMethods->xFileSize(real(file), size);
}
int logLock(sqlite3_file* file, int lock) {
  return real(file)->pMethods->xLock(real(file), lock);
}
int logUnlock(sqlite3_file* file, int lock) {
  return real(file)->pMethods->xUnlock(real(file), lock);
}
int logCheckReservedLock(sqlite3_file* file, int* out) {
  return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int logFileControl(sqlite3_file* file, int op, void* arg) {
  return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int logSectorSize(sqlite3_file* file) {
  return real(file)->pMethods->xSectorSize(real(file));
}
int logDeviceCharacteristics(sqlite3_file* file) {
  return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

// Version 1: SQLite maps and locks shared memory through the database's
// file, never through its log's.
const sqlite3_io_methods kLogMethods = {1,
                                        logClose,
                                        logRead,
                                        logWrite,
                                        logTruncate,
                                        logSync,
                                        logFileSize,
                                        logLock,
                                        logUnlock,
                                        logCheckReservedLock,
                                        logFileControl,
                                        logSectorSize,
                                        logDeviceCharacteristics,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};

// SQLite opens a database's log asking to create it, and a file it may have
// created has its directory synced at the file's first sync: a device flush
// in every process that commits, although the log outlives its connections
// (it is kept at close) and was made durable by the process that created it.
// A log that exists is opened without asking to create it, so only the
// process that makes the file syncs its directory.
int openLog(sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  if ((flags & SQLITE_OPEN_CREATE) != 0) {
    int code = baseVfs->xOpen(baseVfs, name, file, flags & ~SQLITE_OPEN_CREATE, outFlags);
    // CANTOPEN: there is no log yet (or it went since); make it as SQLite would.
    if ((code & 0xFF) != SQLITE_CANTOPEN) return code;
  }
  return baseVfs->xOpen(baseVfs, name, file, flags, outFlags);
}

int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  if ((flags & SQLITE_OPEN_WAL) == 0) return baseVfs->xOpen(baseVfs, name, file, flags, outFlags);
  auto* log = reinterpret_cast<LogFile*>(file);
  log->real = reinterpret_cast<sqlite3_file*>(log + 1);
  log->syncs = true;
  int code = openLog(name, log->real, flags, outFlags);
  // SQLite closes a file whose methods are set, even after a failed open.
  log->base.pMethods = log->real->pMethods != nullptr ? &kLogMethods : nullptr;
  return code;
}

// The layer registered by useLogVfs.
sqlite3_vfs layer;

}  // namespace

void useLogVfs() {
  // Registered once, and kept for the life of the process, as SQLite requires.
  static const bool registered = [] {
    if (sqlite3_initialize() != SQLITE_OK) return false;
    // Over whatever file layer is the default: the system's, or one that a
    // test put in its place to play a full disk or a power loss.
    baseVfs = sqlite3_vfs_find(nullptr);
    if (baseVfs == nullptr) return false;
    layer = *baseVfs;
    layer.pNext = nullptr;
    layer.zName = kName;
    layer.szOsFile = static_cast<int>(sizeof(LogFile)) + baseVfs->szOsFile;
    layer.xOpen = openFile;
    return sqlite3_vfs_register(&layer, /*makeDflt=*/1) == SQLITE_OK;
  }();
  static_cast<void>(registered);
}

bool switchesLogSyncs(sqlite3* db) {
  sqlite3_vfs* vfs = nullptr;
  return sqlite3_file_control(db, "main", SQLITE_FCNTL_VFS_POINTER, &vfs) == SQLITE_OK &&
         vfs == &layer;
}

void setLogSyncs(sqlite3* db, bool on) {
  sqlite3_file* log = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK &&
      log != nullptr && log->pMethods == &kLogMethods) {
    reinterpret_cast<LogFile*>(log)->syncs = on;
  }
}

}  // namespace lqm
