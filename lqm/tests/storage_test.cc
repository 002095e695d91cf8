#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data_root.h"
#include "lqm_test_support.h"
#include "mqi/mqi.h"
#include "queue_definition.h"
#include "store.h"

namespace lqm::test {
namespace {

using StorageTest = DataRootTest;

// A get or browse that matches a correlation id must be an index search, so
// that its cost does not grow with the messages of other ids.
TEST_F(StorageTest, GetsSearchAnIndexWhateverTheMatch) {
  Store store;
  ASSERT_TRUE(
      Store::open(DataRoot::databaseFile(DataRoot::fromEnvironment().managerDir("QM")), &store)
          .ok());
  struct Case {
    bool correl;
    bool msgId;
    const char* index;
  };
  const Case cases[] = {
      {false, false, "messages_by_queue"},
      {true, false, "messages_by_correl_id"},
      {false, true, "sqlite_autoindex_messages_1"},
      {true, true, "sqlite_autoindex_messages_1"},
  };
  for (const Case& c : cases) {
    Statement plan;
    ASSERT_TRUE(store.database()
                    .prepare("EXPLAIN QUERY PLAN " + findMessageSql(c.correl, c.msgId), &plan)
                    .ok());
    std::string details;
    while (plan.step() == SQLITE_ROW) details += plan.columnText(3) + "\n";
    EXPECT_NE(details.find(std::string("SEARCH messages USING INDEX ") + c.index),
              std::string::npos)
        << details;
    EXPECT_EQ(details.find("SCAN"), std::string::npos) << details;
    EXPECT_EQ(details.find("TEMP B-TREE"), std::string::npos) << details;
  }
}

// The virtual-machine steps that every statement of the store's connection
// ran since the last call: a measure of the rows a call visits.
int64_t stepsSinceLastCall(Store& store) {
  int64_t steps = 0;
  sqlite3* db = store.database().handle();
  for (sqlite3_stmt* statement = sqlite3_next_stmt(db, nullptr); statement != nullptr;
       statement = sqlite3_next_stmt(db, statement)) {
    steps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_VM_STEP, /*reset=*/1);
  }
  return steps;
}

// A unit of work that gets every message of a deep queue: each get finds the
// next message without stepping over the ones the same unit of work already
// took, so that clearing n messages costs O(n log n), not O(n^2).
TEST_F(StorageTest, AGetDoesNotStepOverTheMessagesItsUnitOfWorkTook) {
  Store store;
  ASSERT_TRUE(
      Store::open(DataRoot::databaseFile(DataRoot::fromEnvironment().managerDir("QM")), &store)
          .ok());
  constexpr int kMessages = 2000;
  constexpr int kSample = 100;
  constexpr int64_t kOwner = 7;
  const CorrelationId channel = correlId("BCHANNEL");
  for (bool matchCorrelId : {false, true}) {
    SCOPED_TRACE(matchCorrelId ? "matching the correlation id" : "matching any message");
    const std::string queue = matchCorrelId ? "BY.CORREL.ID" : "ANY";
    ASSERT_TRUE(store.begin().ok());
    QueueDefinition definition;
    definition.name = queue;
    definition.maxDepth = kMessages;
    ASSERT_TRUE(store.defineQueue(&definition).ok());
    for (int i = 0; i < kMessages; ++i) {
      StoredMessage message;
      message.correlId = channel;
      message.format = "MQSTR   ";
      ASSERT_TRUE(store.insertMessage(queue, &message).ok());
    }
    ASSERT_TRUE(store.commit().ok());
    MessageMatch match;
    if (matchCorrelId) match.correlId = &channel;
    int64_t firstSteps = 0;
    int64_t lastSteps = 0;
    // One transaction for all the gets, so that the test does not wait for
    // a sync per get; the rows a get visits are the same.
    ASSERT_TRUE(store.begin(/*durable=*/false).ok());
    stepsSinceLastCall(store);
    std::vector<int64_t> taken;
    for (int i = 0; i < kMessages; ++i) {
      std::optional<StoredMessage> found;
      ASSERT_TRUE(store.findMessage(queue, match, &found).ok());
      ASSERT_TRUE(found.has_value()) << i;
      ASSERT_TRUE(store.takeMessage(found->sequence, kOwner).ok());
      taken.push_back(found->sequence);
      int64_t steps = stepsSinceLastCall(store);
      if (i < kSample) firstSteps += steps;
      if (i >= kMessages - kSample) lastSteps += steps;
    }
    EXPECT_LT(lastSteps, 2 * firstSteps);
    ASSERT_TRUE(store.deleteTaken(kOwner, taken).ok());
    ASSERT_TRUE(store.commit().ok());
  }
}

// Settling a unit of work, of this connection or of a dead process, and
// clearing a queue search indexes: none of them scans every message. The
// end of a unit of work scans the record of the units of work alive (a row
// for each queue they took from or put to), which no message lengthens.
TEST_F(StorageTest, SettlingAUnitOfWorkSearchesWhatItTookOnly) {
  Store store;
  ASSERT_TRUE(
      Store::open(DataRoot::databaseFile(DataRoot::fromEnvironment().managerDir("QM")), &store)
          .ok());
  struct Case {
    std::string_view sql;
    const char* search;
  };
  const Case cases[] = {
      {kDeleteTakenSql, "SEARCH messages USING INTEGER PRIMARY KEY"},
      {kReleaseTakenSql, "SEARCH messages USING INTEGER PRIMARY KEY"},
      {kReleaseAbandonedSql, "SEARCH messages USING INDEX messages_of_queue"},
      {kEndWorkSql, "SCAN work"},
      {kClearQueueSql, "SEARCH messages USING COVERING INDEX messages_of_queue"},
  };
  for (const Case& c : cases) {
    Statement plan;
    ASSERT_TRUE(store.database().prepare("EXPLAIN QUERY PLAN " + std::string(c.sql), &plan).ok());
    std::string details;
    while (plan.step() == SQLITE_ROW) details += plan.columnText(3) + "\n";
    EXPECT_NE(details.find(c.search), std::string::npos) << c.sql << "\n" << details;
    EXPECT_EQ(details.find("SCAN messages"), std::string::npos) << c.sql << "\n" << details;
  }
}

// One large unit of work leaves neither a long log nor a large file behind
// once its messages are gone: no later process pays for that history.
TEST_F(StorageTest, ALargeUnitOfWorkLeavesNoLargeFilesOnceCleared) {
  defineQueue("DEEP", {"--max-depth", "999999"});
  std::filesystem::path dir = DataRoot::fromEnvironment().managerDir("QM");
  auto bytes = [&dir](const char* file) {
    std::error_code error;
    uintmax_t size = std::filesystem::file_size(dir / file, error);
    return error ? 0 : size;
  };
  CommandResult put = runLqm(
      {"put", "DEEP", "--correl-id", "C", "--repeat", "30000", "--data", std::string(200, 'x')});
  ASSERT_EQ(put.status, 0) << put.err;
  EXPECT_GT(bytes("queue_manager.db"), 6000000u);
  EXPECT_LT(bytes("queue_manager.db-wal"), 5000000u);
  CommandResult cleared = runLqm({"clear", "DEEP"});
  ASSERT_EQ(cleared.status, 0) << cleared.err;
  EXPECT_LT(bytes("queue_manager.db") + bytes("queue_manager.db-wal"), 1000000u);
}

// A database of the layout before queues had a maximum message length and an
// identity gains both, with the defaults, and keeps its messages.
TEST_F(StorageTest, ADatabaseOfTheEarlierLayoutIsUpgraded) {
  defineQueue("Q");
  ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", "kept"}).status, 0);
  {
    Database db;
    ASSERT_TRUE(Database::open(DataRoot::databaseFile(DataRoot::fromEnvironment().managerDir("QM")),
                               /*create=*/false, &db)
                    .ok());
    ASSERT_TRUE(db.exec("ALTER TABLE queues DROP COLUMN max_msg_length;"
                        "ALTER TABLE queues DROP COLUMN id; DROP TABLE work;"
                        "CREATE TABLE reservations(owner INTEGER NOT NULL, queue TEXT NOT NULL,"
                        " count INTEGER NOT NULL, PRIMARY KEY(owner, queue)) WITHOUT ROWID;"
                        "CREATE INDEX reservations_by_queue ON reservations(queue);"
                        "DROP INDEX messages_of_queue;"
                        "CREATE INDEX messages_by_owner ON messages(owner) WHERE owner <> 0;"
                        "PRAGMA user_version = 3")
                    .ok());
  }
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_SHARED | MQOO_OUTPUT)) << session.queue.errorText();
  EXPECT_EQ(put(session.queue, "C", "new", MQPMO_SYNCPOINT), 0);
  EXPECT_TRUE(session.manager.commit()) << session.manager.errorText();
  CommandResult queues = runLqm({"queues", "--json"});
  EXPECT_NE(queues.out.find(R"("depth":2,"maxDepth":5000,"maxMsgLength":4194304,)"),
            std::string::npos)
      << queues.out;
}

// A value longer than SQLite takes fails its statement with SQLite's own
// reason, never as a NULL that breaks a constraint.
TEST_F(StorageTest, AValueTooLongToStoreSaysSo) {
  Store store;
  ASSERT_TRUE(
      Store::open(DataRoot::databaseFile(DataRoot::fromEnvironment().managerDir("QM")), &store)
          .ok());
  sqlite3_limit(store.database().handle(), SQLITE_LIMIT_LENGTH, 1000);
  StoredMessage message;
  message.format = MQFMT_STRING;
  message.data = std::string(2000, 'x');
  ASSERT_TRUE(store.begin().ok());
  Status put = store.insertMessage("Q", &message);
  EXPECT_TRUE(store.rollback().ok());
  EXPECT_FALSE(put.ok());
  EXPECT_NE(put.message().find("too big"), std::string::npos) << put.message();
}

// Exit codes of the disk-full child.
constexpr int kFullSeen = 0;
constexpr int kCannotMount = 77;

// In a private mount namespace, fills a small file system that holds a data
// root, through the library and then through the command.
[[noreturn]] void fillSmallFileSystem(const std::filesystem::path& mountPoint) {
  if (::unshare(CLONE_NEWNS) != 0 ||
      ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=640k") != 0) {
    ::_exit(kCannotMount);
  }
  ::setenv("LQM_ROOT", (mountPoint / "data").c_str(), 1);
  if (runLqm({"create", "FULL", "--default"}).status != 0) ::_exit(10);
  if (runLqm({"define", "Q", "--max-depth", "999999"}).status != 0) ::_exit(11);
  {
    Session session;
    if (!session.open("Q", MQOO_OUTPUT)) ::_exit(12);
    std::string data(16384, 'x');
    int32_t reason = 0;
    for (int i = 0; i < 1000 && reason == 0; ++i) reason = put(session.queue, "C", data);
    if (reason != MQRC_STORAGE_MEDIUM_FULL) ::_exit(13);
  }
  CommandResult refused =
      runLqm({"put", "Q", "--correl-id", "C", "--data", std::string(16384, 'y')});
  if (refused.status == 0) ::_exit(14);
  if (refused.err.find("MQRC_STORAGE_MEDIUM_FULL") == std::string::npos) ::_exit(15);
  if (refused.err.find('\n') != refused.err.size() - 1) ::_exit(16);
  ::_exit(kFullSeen);
}

TEST_F(StorageTest, AFullDiskIsStorageMediumFull) {
  std::filesystem::path mountPoint = root_ / "small";
  std::filesystem::create_directories(mountPoint);
  pid_t child = ::fork();
  if (child == 0) fillSmallFileSystem(mountPoint);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotMount) {
    GTEST_SKIP() << "no private mount namespace with a tmpfs here";
  }
  EXPECT_EQ(WEXITSTATUS(status), kFullSeen) << "see fillSmallFileSystem for the step";
}

// A queue manager made by an earlier lqm keeps its queues and messages, and
// gains the administration queues, the first time it is used; a message that
// a unit of work, dead since, had taken comes back.
TEST_F(StorageTest, ADatabaseOfTheEarlierLayoutIsUpgradedOnFirstUse) {
  std::filesystem::path file = DataRoot::databaseFile(DataRoot::fromEnvironment().managerDir("QM"));
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, R"sql(
PRAGMA journal_mode=WAL;
PRAGMA user_version = 1;
CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO settings VALUES('state', 'running');
CREATE TABLE queues(name TEXT PRIMARY KEY, type INTEGER NOT NULL, max_depth INTEGER NOT NULL,
  put_inhibited INTEGER NOT NULL, get_inhibited INTEGER NOT NULL,
  depth INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;
CREATE TABLE messages(seq INTEGER PRIMARY KEY AUTOINCREMENT, queue TEXT NOT NULL,
  correl_id BLOB NOT NULL, msg_id BLOB NOT NULL UNIQUE, format TEXT NOT NULL,
  persistence INTEGER NOT NULL, data BLOB NOT NULL, owner INTEGER NOT NULL DEFAULT 0);
CREATE INDEX messages_by_queue ON messages(queue, seq);
CREATE INDEX messages_by_correl_id ON messages(queue, correl_id, seq);
CREATE INDEX messages_by_owner ON messages(owner) WHERE owner <> 0;
CREATE TRIGGER message_added AFTER INSERT ON messages BEGIN
  UPDATE queues SET depth = depth + 1 WHERE name = NEW.queue;
END;
CREATE TRIGGER message_removed AFTER DELETE ON messages BEGIN
  UPDATE queues SET depth = depth - 1 WHERE name = OLD.queue;
END;
INSERT INTO queues VALUES('LOCAL', 1, 5000, 0, 0, 0), ('MODEL', 2, 9, 0, 0, 0);
INSERT INTO messages(queue, correl_id, msg_id, format, persistence, data)
  VALUES('LOCAL', zeroblob(24), randomblob(24), 'MQSTR   ', 1, 'kept');
INSERT INTO messages(queue, correl_id, msg_id, format, persistence, data, owner)
  VALUES('LOCAL', zeroblob(24), randomblob(24), 'MQSTR   ', 1, 'taken', 77);
)sql",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  CommandResult queues = runLqm({"queues"});
  EXPECT_EQ(queues.out,
            "NAME                        TYPE   DEFTYPE            "
            "DEPTH  MAXDEPTH  MAXMSGL  PUT      GET\n"
            "LOCAL                       local  predefined         "
            "2      5000      4194304  enabled  enabled\n"
            "MODEL                       model  permanent-dynamic  "
            "0      9         4194304  enabled  enabled\n"
            "SYSTEM.ADMIN.COMMAND.QUEUE  local  predefined         "
            "0      5000      4194304  enabled  enabled\n"
            "SYSTEM.DEFAULT.MODEL.QUEUE  model  temporary-dynamic  "
            "0      5000      4194304  enabled  enabled\n")
      << queues.err;
  std::string browsed = runLqm({"browse", "LOCAL"}).out;
  EXPECT_NE(browsed.find("kept"), std::string::npos) << browsed;
  EXPECT_NE(browsed.find("taken"), std::string::npos) << browsed;
}

// A database that a later lqm brought to a layout this one does not know is
// left as it is: a connection and the command refuse it with one line that
// says why, and write nothing.
TEST_F(StorageTest, ADatabaseOfALaterLayoutIsRefusedAndLeftAsItIs) {
  std::filesystem::path file = DataRoot::databaseFile(DataRoot::fromEnvironment().managerDir("QM"));
  {
    Database db;
    ASSERT_TRUE(Database::open(file, /*create=*/false, &db).ok());
    ASSERT_TRUE(
        db.exec("DELETE FROM queues WHERE name LIKE 'SYSTEM.%'; PRAGMA user_version = 99").ok());
  }
  QueueManager manager;
  EXPECT_FALSE(manager.connect());
  EXPECT_EQ(manager.reasonCode(), MQRC_Q_MGR_NOT_AVAILABLE);
  EXPECT_NE(manager.errorText().find("has layout 99, newer than this lqm's"), std::string::npos)
      << manager.errorText();
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"queues"}, {"stop", "QM"}}) {
    CommandResult refused = runLqm(command);
    EXPECT_NE(refused.status, 0) << command[0];
    EXPECT_NE(refused.err.find("has layout 99"), std::string::npos) << refused.err;
    EXPECT_EQ(refused.err.find('\n'), refused.err.size() - 1) << refused.err;
  }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  auto single = [db](const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int64_t value = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      value = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
    return value;
  };
  EXPECT_EQ(single("PRAGMA user_version"), 99);
  EXPECT_EQ(single("SELECT count(*) FROM queues WHERE name LIKE 'SYSTEM.%'"), 0);
  EXPECT_EQ(single("SELECT count(*) FROM settings WHERE value = 'running'"), 1);
  sqlite3_close(db);
}

}  // namespace
}  // namespace lqm::test
