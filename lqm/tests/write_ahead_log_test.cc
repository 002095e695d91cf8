// The write-ahead log between processes: a short one is left at the last
// close for the next process to read, so that a short process syncs only its
// commit; a long one is copied into the database and cut to nothing, so that
// no process reads the history of a large unit of work.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data_root.h"
#include "lqm_test_support.h"

namespace lqm::test {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace lqm::test
