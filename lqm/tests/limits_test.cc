// The bounds that keep every write short: the uncommitted messages of a unit
// of work, and how long a writer waits for another's write.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "data_root.h"
#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {
namespace {

constexpr int kMaxUncommitted = 10000;

class LimitsTest : public DataRootTest {
 protected:
  void SetUp() override {
    DataRootTest::SetUp();
    defineQueue("Q", {"--max-depth", "99999"});
  }

  static int64_t depth() {
    Session session;
    int32_t depth = -1;
    EXPECT_TRUE(session.open("Q", MQOO_BROWSE) && session.queue.currentDepth(&depth));
    return depth;
  }
};

// Gets and puts under syncpoint count alike; the one past the limit fails
// and changes nothing, and work outside the unit of work goes on.
TEST_F(LimitsTest, AUnitOfWorkHoldsAtMostTheUncommittedMessageLimit) {
  ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", "old", "--repeat", "2"}).status, 0);
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_SHARED | MQOO_OUTPUT));
  Message message;
  GetMessageOptions gmo;
  gmo.matchOptions = MQMO_NONE;
  gmo.options = MQGMO_SYNCPOINT;
  ASSERT_TRUE(session.queue.get(message, gmo));
  for (int i = 1; i < kMaxUncommitted; ++i) {
    ASSERT_EQ(put(session.queue, "C", "new", MQPMO_SYNCPOINT), 0) << i;
  }
  EXPECT_EQ(put(session.queue, "C", "new", MQPMO_SYNCPOINT), MQRC_SYNCPOINT_LIMIT_REACHED);
  // The refused put holds no place in the queue.
  EXPECT_EQ(depth(), 2 + kMaxUncommitted - 1);
  EXPECT_FALSE(session.queue.get(message, gmo));
  EXPECT_EQ(session.queue.reasonCode(), MQRC_SYNCPOINT_LIMIT_REACHED);
  EXPECT_NE(session.queue.errorText().find("10000"), std::string::npos)
      << session.queue.errorText();
  EXPECT_EQ(put(session.queue, "C", "alone"), 0);
  ASSERT_TRUE(session.manager.commit()) << session.manager.errorText();
  EXPECT_EQ(depth(), 1 + kMaxUncommitted);
  // A new unit of work starts from nothing.
  EXPECT_EQ(put(session.queue, "C", "next", MQPMO_SYNCPOINT), 0);
  EXPECT_TRUE(session.manager.backout());
}

TEST_F(LimitsTest, PutRepeatCommitsInUnitsOfWorkWithinTheLimit) {
  CommandResult put = runLqm({"put", "Q", "--correl-id", "C", "--data", "x", "--repeat",
                              std::to_string(kMaxUncommitted + 1)});
  EXPECT_EQ(put.status, 0) << put.err;
  EXPECT_EQ(depth(), kMaxUncommitted + 1);
}

// A process that holds the queue manager's write lock, here stopped inside
// its write, delays another writer a few seconds at most: the writer then
// fails, saying the queue manager is busy and which process holds it. A
// commit that fails so gives its unit of work back once the lock is free.
TEST_F(LimitsTest, AWriterGivesUpOnAStoppedWriteAndNamesItsProcess) {
  ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", "taken"}).status, 0);
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_SHARED | MQOO_OUTPUT));
  ASSERT_EQ(getOne(session.queue, MQGMO_SYNCPOINT), MQRC_NONE);

  pid_t child = ::fork();
  if (child == 0) {
    sqlite3* db = nullptr;
    std::string file = DataRoot::databaseFile(DataRoot::fromEnvironment().managerDir("QM"));
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) ::_exit(10);
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) ::_exit(11);
    ::raise(SIGSTOP);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status)) << status;

  std::string holder = "process " + std::to_string(child) + " (";
  EXPECT_NE(put(session.queue, "C", "alone"), 0);
  EXPECT_EQ(session.queue.reasonCode(), MQRC_RESOURCE_PROBLEM);
  EXPECT_NE(session.queue.errorText().find("busy"), std::string::npos) << session.queue.errorText();
  EXPECT_NE(session.queue.errorText().find(holder), std::string::npos) << session.queue.errorText();
  EXPECT_NE(session.queue.errorText().find("stopped"), std::string::npos)
      << session.queue.errorText();
  // A unit of work that could write nothing backs out without a write.
  Session idle;
  ASSERT_TRUE(idle.open("Q", MQOO_OUTPUT));
  EXPECT_EQ(put(idle.queue, "C", "none", MQPMO_SYNCPOINT), MQRC_RESOURCE_PROBLEM);
  EXPECT_TRUE(idle.manager.backout()) << idle.manager.errorText();
  EXPECT_FALSE(session.manager.commit());
  EXPECT_EQ(session.manager.reasonCode(), MQRC_RESOURCE_PROBLEM);
  EXPECT_NE(session.manager.errorText().find("backed out"), std::string::npos)
      << session.manager.errorText();

  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  // Nothing of the failed unit of work is ever committed: the same
  // connection commits nothing of it, and its message comes back.
  EXPECT_TRUE(session.manager.commit()) << session.manager.errorText();
  Session other;
  ASSERT_TRUE(other.open("Q", MQOO_INPUT_SHARED));
  std::string data;
  EXPECT_EQ(getOne(other.queue, MQGMO_NO_WAIT, &data), MQRC_NONE) << other.queue.errorText();
  EXPECT_EQ(data, "taken");
}

}  // namespace
}  // namespace lqm::test
