// A thin RAII layer over one SQLite connection and its prepared statements.
// Failures come back as Status with the platform's reason codes: a full disk
// (SQLITE_FULL) is MQRC_STORAGE_MEDIUM_FULL, a write lock that another
// process holds for too long MQRC_RESOURCE_PROBLEM (naming the process where
// the system tells), anything else MQRC_UNEXPECTED_ERROR.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "status.h"

namespace lqm {

class Statement {
 public:
  Statement() = default;
  explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}

  // Binding indexes start at 1, as in SQLite. A value that cannot be bound
  // (one longer than SQLite takes, or no memory for its copy) makes the
  // next step() fail with the binding's error instead of running with NULL.
  void bindInt(int index, int64_t value);
  void bindText(int index, std::string_view value);
  void bindBlob(int index, const void* data, size_t size);

  // SQLITE_ROW, SQLITE_DONE or an error code.
  int step();
  // Ready for the next use: bindings cleared, any read it held released.
  void reset();

  int64_t columnInt(int column) const;
  std::string columnText(int column) const;
  std::string columnBlob(int column) const;

  // It changes nothing in the database.
  bool readOnly() const { return sqlite3_stmt_readonly(statement_.get()) != 0; }

  explicit operator bool() const { return statement_ != nullptr; }

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  void bound(int code);

  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
  // The first failed binding since the last reset, SQLITE_OK if none.
  int bindError_ = SQLITE_OK;
};

// Resets a statement when the scope that used it ends, whatever the path out.
class StatementUse {
 public:
  explicit StatementUse(Statement& statement) : statement_(statement) {}
  ~StatementUse() { statement_.reset(); }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  Statement& statement_;
};

class Database {
 public:
  // Opens an existing database (create = false fails if there is none) with
  // full synchronous commits and a busy timeout, so that concurrent processes
  // wait a few seconds for each other's writes instead of failing at once.
  static Status open(const std::filesystem::path& file, bool create, Database* database);

  // Whether the transactions that follow are synced when they commit. Work
  // that a crash may lose (pending work of a unit of work, which a crash
  // backs out anyway) skips the sync; the next durable commit of any
  // process syncs the log with it. The setting stays until changed, so that
  // a run of transactions that are not synced costs no change per
  // transaction.
  Status setDurable(bool durable);
  // After a commit: copies a long log into the database, with syncs
  // whatever the commit was; after a durable commit, also gives the pages
  // that deletions freed back to the file system.
  void maintain();

  // The database file was deleted, moved or replaced since it was opened.
  bool hasMoved() const;

  // A write transaction taken at once (other writers wait), and its end.
  // Their statements are prepared once, on first use.
  Status beginWrite();
  Status commitWrite();
  Status rollbackWrite();

  Status exec(std::string_view sql);
  Status prepare(std::string_view sql, Statement* statement);
  // The Status for an SQLite result code, naming what failed.
  Status failure(int code, std::string_view what) const;

  sqlite3* handle() const { return db_.get(); }
  const std::filesystem::path& file() const { return file_; }

 private:
  struct Closer {
    // The last connection to close may copy the log into the database and
    // cut it, with the connection's setting: that copy must be synced before
    // the log that holds the durable commits goes, whatever the connection's
    // last transaction was.
    void operator()(sqlite3* db) const;
  };
  std::unique_ptr<sqlite3, Closer> db_;
  std::filesystem::path file_;
  // Prepares `statement` from `sql` if it is not yet, and runs it once.
  Status runPrepared(Statement& statement, std::string_view sql);

  // Declared after the connection, so finalized before it closes.
  Statement freePages_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
  bool durable_ = true;
  // Whether setDurable switches the syncs of the log (see log_vfs.h).
  bool switchesLogSyncs_ = false;
  // Frames in the write-ahead log after the last commit; on the heap, where
  // the log hook finds it however the Database moves.
  std::unique_ptr<int> logFrames_ = std::make_unique<int>(0);
  // The frames in the log at the last checkpoint that could not copy it whole.
  int checkpointed_ = 0;
};

}  // namespace lqm
