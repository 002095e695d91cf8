// What SQLite alone costs for the rows a load writes, in a queue manager's
// own database: the floor under the load benchmark's figures.
//
//   sqlite_floor DATABASE CHANNELS first|reload
//
// For each channel, one transaction, synced as a load's commit is: `first`
// defines the channel's state queue and puts its message; `reload` removes
// the queue's message and puts the new one. No process is started and
// nothing is read or printed per channel: the difference between a load and
// this is the cost of everything above the database.
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

sqlite3* db = nullptr;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "sqlite_floor: %s: %s\n", what, sqlite3_errmsg(db));
  std::exit(1);
}

sqlite3_stmt* prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) fail(sql);
  return statement;
}

void run(sqlite3_stmt* statement, const char* what) {
  if (sqlite3_step(statement) != SQLITE_DONE) fail(what);
  sqlite3_reset(statement);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: sqlite_floor DATABASE CHANNELS first|reload\n");
    return 2;
  }
  const int channels = std::atoi(argv[2]);
  const bool first = std::strcmp(argv[3], "first") == 0;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) fail("open");
  if (sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    fail("synchronous");
  }
  sqlite3_stmt* begin = prepare("BEGIN IMMEDIATE");
  sqlite3_stmt* commit = prepare("COMMIT");
  sqlite3_stmt* define = prepare(
      "INSERT INTO queues(name, type, max_depth, put_inhibited, get_inhibited, definition_type)"
      " VALUES(?1, 1, 5000, 0, 0, 2)");
  sqlite3_stmt* remove = prepare("DELETE FROM messages WHERE queue = ?1");
  sqlite3_stmt* put = prepare(
      "INSERT INTO messages(queue, correl_id, msg_id, format, persistence, data)"
      " VALUES(?1, zeroblob(24), randomblob(24), 'MQSTR   ', 1, ?2)");
  // About the length of a channel's state-data text.
  const std::string data(180, 'x');
  for (int i = 0; i < channels; ++i) {
    const std::string queue = "KELDRIN.BENCH." + std::to_string(i);
    run(begin, "begin");
    for (sqlite3_stmt* statement : {first ? define : remove, put}) {
      sqlite3_bind_text(statement, 1, queue.data(), static_cast<int>(queue.size()),
                        SQLITE_TRANSIENT);
    }
    sqlite3_bind_blob(put, 2, data.data(), static_cast<int>(data.size()), SQLITE_STATIC);
    run(first ? define : remove, first ? "define" : "remove");
    run(put, "put");
    run(commit, "commit");
  }
  for (sqlite3_stmt* statement : {begin, commit, define, remove, put}) sqlite3_finalize(statement);
  return sqlite3_close(db) == SQLITE_OK ? 0 : 1;
}
