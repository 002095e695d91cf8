// The write-ahead log between processes: a short one is left at the last
// close for the next process to read, so that a short process syncs only its
// commit; a long one is copied into the database and cut to nothing, so that
// no process reads the history of a large unit of work.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data_root.h"
#include "lqm_test_support.h"
#include "store.h"

namespace lqm::test {
namespace {

namespace fs = std::filesystem;

// The fdatasync calls of this process, SQLite's among them: the definition
// at the end of this file comes before the C library's.
int syncs = 0;

using WriteAheadLogTest = DataRootTest;

std::uintmax_t logSize() {
  fs::path database = DataRoot::databaseFile(DataRoot::fromEnvironment().managerDir("QM"));
  return fs::file_size(database.string() + "-wal");
}

TEST_F(WriteAheadLogTest, AShortProcessSyncsItsCommitAndNothingElse) {
  if (::access("/usr/bin/strace", X_OK) != 0) GTEST_SKIP() << "needs strace";
  defineQueue("Q");
  ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", "first"}).status, 0);
  fs::path trace = root_ / "trace";
  CommandResult traced = runTraced({"-o", trace.string(), "-e", "trace=fsync,fdatasync", LQM_BIN,
                                    "put", "Q", "--correl-id", "C", "--data", "second"});
  ASSERT_EQ(traced.status, 0) << traced.err;
  std::ifstream in(trace);
  std::vector<std::string> syncs;
  for (std::string line; std::getline(in, line);) syncs.push_back(line);
  // Neither the log's directory (the log exists) nor a checkpoint at close.
  EXPECT_EQ(syncs.size(), 1u) << ::testing::PrintToString(syncs);
  EXPECT_GT(logSize(), 0u);
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"first", "second"}));
}

TEST_F(WriteAheadLogTest, ALongLogIsCopiedIntoTheDatabaseAndCutAtTheLastClose) {
  defineQueue("Q", {"--max-depth", "100000"});
  ASSERT_EQ(
      runLqm({"put", "Q", "--correl-id", "C", "--repeat", "1000", "--data", std::string(1000, 'x')})
          .status,
      0);
  EXPECT_EQ(logSize(), 0u);
  EXPECT_EQ(committedData("Q").size(), 1000u);
}

// A channel's unit of work, as a load runs it: a write that need not be
// synced (what it took, the place of its put), then its commit. Neither
// compiles a statement to change whether it syncs, and only the commit syncs.
TEST_F(WriteAheadLogTest, AUnitOfWorkCompilesNothingAndSyncsOnlyItsCommit) {
  defineQueue("Q");
  Store store;
  ASSERT_TRUE(
      Store::open(DataRoot::databaseFile(DataRoot::fromEnvironment().managerDir("QM")), &store)
          .ok());
  auto unitOfWork = [&store](int owner) {
    StoredMessage message;
    message.data = "state";
    return store.begin(/*durable=*/false).ok() && store.reserve(owner, "Q").ok() &&
           store.commit().ok() && store.begin().ok() && store.insertMessage("Q", &message).ok() &&
           store.deleteTaken(owner, {}).ok() && store.commit().ok();
  };
  ASSERT_TRUE(unitOfWork(1));  // prepares the statements
  std::vector<std::string> settings;
  sqlite3_trace_v2(
      store.database().handle(), SQLITE_TRACE_STMT,
      [](unsigned, void* settings, void* statement, void*) {
        std::string sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
        if (sql.find("synchronous") != std::string::npos) {
          static_cast<std::vector<std::string>*>(settings)->push_back(sql);
        }
        return 0;
      },
      &settings);
  const int before = syncs;
  for (int owner = 2; owner <= 4; ++owner) ASSERT_TRUE(unitOfWork(owner));
  EXPECT_EQ(syncs - before, 3);
  EXPECT_EQ(settings, std::vector<std::string>{});
  EXPECT_EQ(committedData("Q").size(), 4u);
}

}  // namespace
}  // namespace lqm::test

extern "C" int fdatasync(int fd) {
  ++lqm::test::syncs;
  static auto* real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  return real(fd);
}
