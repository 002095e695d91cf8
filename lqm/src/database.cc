#include "database.h"

#include <cerrno>
#include <cstring>

#include "log_vfs.h"
#include "mqi/mqi.h"
#include "write_lock_holder.h"

namespace lqm {
namespace {

// How long a write waits for another process's write. Every write is short
// (a unit of work holds a bounded number of messages), so a longer wait
// means a process stopped or stuck in the middle of one: better to say so
// than to wait for it.
constexpr int kBusyTimeoutMs = 5000;
// A checkpoint copies the log into the database once it holds this many
// frames (SQLite's own default), after any commit, so that a long run of
// transactions that are not synced (the gets of a large unit of work) writes
// over the same blocks of a short log instead of growing a long one. It
// always syncs: a checkpoint run with syncs off could leave the database
// behind a log that the next writer overwrites.
constexpr int kCheckpointFrames = 1000;
// The log file is cut back to this size after a checkpoint.
constexpr int64_t kLogSizeLimit = 4 << 20;
// The last connection to close leaves a log of at most this size as it is:
// the next process to open reads it back (about 60 pages at most), which
// costs less than the two syncs of a checkpoint at each close. A longer log
// is copied into the database and cut to nothing, so that no process pays
// for reading the history of one large transaction.
constexpr std::uintmax_t kLogKeptAtClose = 256 << 10;
// Free pages (4 KiB each) beyond which they are given back to the file system.
constexpr int64_t kFreePagesKept = 256;

int countLogFrames(void* frames, sqlite3*, const char*, int count) {
  *static_cast<int*>(frames) = count;
  return SQLITE_OK;
}

}  // namespace

void Database::Closer::operator()(sqlite3* db) const {
  const char* log = sqlite3_filename_wal(sqlite3_db_filename(db, "main"));
  std::error_code error;
  std::uintmax_t size = log == nullptr ? 0 : std::filesystem::file_size(log, error);
  if (!error && size <= kLogKeptAtClose) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  } else {
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    setLogSyncs(db, true);
  }
  sqlite3_close_v2(db);
}

void Statement::bound(int code) {
  if (bindError_ == SQLITE_OK) bindError_ = code;
}

void Statement::bindInt(int index, int64_t value) {
  bound(sqlite3_bind_int64(statement_.get(), index, value));
}

void Statement::bindText(int index, std::string_view value) {
  bound(sqlite3_bind_text64(statement_.get(), index, value.data(), value.size(), SQLITE_TRANSIENT,
                            SQLITE_UTF8));
}

void Statement::bindBlob(int index, const void* data, size_t size) {
  // A zero-length blob must not become NULL, so never pass a null pointer.
  static const char kEmpty = 0;
  bound(sqlite3_bind_blob64(statement_.get(), index, size == 0 ? &kEmpty : data, size,
                            SQLITE_TRANSIENT));
}

int Statement::step() {
  if (bindError_ != SQLITE_OK) return bindError_;
  return sqlite3_step(statement_.get());
}

void Statement::reset() {
  sqlite3_reset(statement_.get());
  sqlite3_clear_bindings(statement_.get());
  bindError_ = SQLITE_OK;
}

int64_t Statement::columnInt(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

std::string Statement::columnText(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_.get(), column);
  int size = sqlite3_column_bytes(statement_.get(), column);
  return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text), size);
}

std::string Statement::columnBlob(int column) const {
  const void* blob = sqlite3_column_blob(statement_.get(), column);
  int size = sqlite3_column_bytes(statement_.get(), column);
  return blob == nullptr ? std::string() : std::string(static_cast<const char*>(blob), size);
}

Status Database::open(const std::filesystem::path& file, bool create, Database* database) {
  sqlite3* raw = nullptr;
  int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW |
              (create ? SQLITE_OPEN_CREATE : 0);
  useLogVfs();
  int code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  Database opened;
  opened.db_.reset(raw);
  opened.file_ = file;
  if (code != SQLITE_OK) return opened.failure(code, "open " + file.string());
  opened.switchesLogSyncs_ = switchesLogSyncs(raw);
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  // The write-ahead log outlives the connection: each process then writes its
  // commits over the log's existing blocks instead of growing a new file, so
  // a commit's sync flushes its data alone, without the file's size.
  int persistWal = 1;
  sqlite3_file_control(raw, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
  sqlite3_wal_hook(raw, countLogFrames, opened.logFrames_.get());
  if (Status s = opened.exec("PRAGMA synchronous=FULL"); !s.ok()) return s;
  if (Status s = opened.exec("PRAGMA journal_size_limit=" + std::to_string(kLogSizeLimit));
      !s.ok()) {
    return s;
  }
  *database = std::move(opened);
  return Status::Ok();
}

Status Database::setDurable(bool durable) {
  if (durable == durable_) return Status::Ok();
  // Over lqm's own file layer the connection stays synchronous and its
  // log's syncs are switched, which compiles nothing; over another layer (a
  // test's), the setting changes.
  if (switchesLogSyncs_) {
    setLogSyncs(db_.get(), durable);
  } else if (Status s = exec(durable ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF");
             !s.ok()) {
    return s;
  }
  durable_ = durable;
  return Status::Ok();
}

void Database::maintain() {
  sqlite3* db = db_.get();
  // Failures here cost space, never data; the next commit tries again.
  if (durable_) {
    if (!freePages_) (void)prepare("PRAGMA freelist_count", &freePages_);
    bool many =
        freePages_ && freePages_.step() == SQLITE_ROW && freePages_.columnInt(0) > kFreePagesKept;
    freePages_.reset();
    if (many) exec("PRAGMA incremental_vacuum");
  }
  // The log started over since the last checkpoint.
  if (*logFrames_ < checkpointed_) checkpointed_ = 0;
  if (*logFrames_ - checkpointed_ >= kCheckpointFrames && setDurable(true).ok()) {
    int logged = -1;
    int copied = -1;
    sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    // A reader can keep the end of the log from being copied; the next try
    // waits until the log has grown as much again, not for the next commit:
    // each try syncs twice.
    checkpointed_ = copied < logged ? logged : 0;
  }
}

bool Database::hasMoved() const {
  int moved = 0;
  return sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
         moved != 0;
}

Status Database::beginWrite() {
  return runPrepared(begin_, "BEGIN IMMEDIATE");
}

Status Database::commitWrite() {
  return runPrepared(commit_, "COMMIT");
}

Status Database::rollbackWrite() {
  return runPrepared(rollback_, "ROLLBACK");
}

Status Database::runPrepared(Statement& statement, std::string_view sql) {
  if (!statement) {
    if (Status s = prepare(sql, &statement); !s.ok()) return s;
  }
  StatementUse use(statement);
  int code = statement.step();
  if (code != SQLITE_DONE) return failure(code, sql);
  return Status::Ok();
}

Status Database::exec(std::string_view sql) {
  std::string text(sql);
  int code = sqlite3_exec(db_.get(), text.c_str(), nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return failure(code, text);
  return Status::Ok();
}

Status Database::prepare(std::string_view sql, Statement* statement) {
  sqlite3_stmt* raw = nullptr;
  int code = sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()),
                                SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  if (code != SQLITE_OK) return failure(code, sql);
  *statement = Statement(raw);
  return Status::Ok();
}

Status Database::failure(int code, std::string_view what) const {
  std::string message(what);
  message += ": ";
  // The connection's message is of its last call, which need not be the one
  // that failed (a failed binding is followed by others that succeed).
  bool fromConnection = db_ && sqlite3_extended_errcode(db_.get()) == code;
  message += fromConnection ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(code);
  // SQLite reports most out-of-space writes as SQLITE_FULL, but a sync that
  // fails for lack of space is an I/O error that carries ENOSPC. The system
  // error is only meaningful after results that come from a system call.
  int primary = code & 0xFF;
  if (primary == SQLITE_BUSY) {
    std::string holder = describeWriteLockHolder(file_);
    return Status::Error(
        MQRC_RESOURCE_PROBLEM,
        "the queue manager is busy: " + (holder.empty() ? std::string("another process") : holder) +
            " has held its write lock for more than " + std::to_string(kBusyTimeoutMs / 1000) +
            " seconds (" + std::string(what) + ")");
  }
  int systemErrno = 0;
  if (db_ && (primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL)) {
    systemErrno = sqlite3_system_errno(db_.get());
  }
  if (systemErrno != 0) {
    message += " (";
    message += std::strerror(systemErrno);
    message += ")";
  }
  bool full = primary == SQLITE_FULL || systemErrno == ENOSPC || systemErrno == EDQUOT;
  int32_t reason = full ? MQRC_STORAGE_MEDIUM_FULL : MQRC_UNEXPECTED_ERROR;
  return Status::Error(reason, std::move(message));
}

}  // namespace lqm
