#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "lqm/mq_constants.h"
#include "lqm_test_support.h"

namespace lqm::test {
namespace {

class UnitOfWorkTest : public DataRootTest {
 protected:
  void SetUp() override {
    DataRootTest::SetUp();
    defineQueue("Q", {"--max-depth", "3"});
    ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "OLD", "--data", "one"}).status, 0);
    ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "OLD", "--data", "two"}).status, 0);
  }

  // The data of every committed message, in order, as another process sees it.
  static std::string committed() {
    CommandResult browsed = runLqm({"browse", "Q", "--json"});
    EXPECT_EQ(browsed.status, 0) << browsed.err;
    std::string data;
    for (size_t at = 0; (at = browsed.out.find("\"data\":\"", at)) != std::string::npos;) {
      at += 8;
      data += browsed.out.substr(at, browsed.out.find('"', at) - at) + " ";
    }
    return data;
  }

  static bool getOne(Queue& queue, int32_t options = MQGMO_SYNCPOINT) {
    Message message;
    GetMessageOptions gmo;
    gmo.options = options;
    return queue.get(message, gmo);
  }
};

TEST_F(UnitOfWorkTest, CommitPublishesAndBackoutRestoresInPlace) {
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT));
  ASSERT_TRUE(getOne(session.queue));
  ASSERT_EQ(put(session.queue, "NEW", "three", MQPMO_SYNCPOINT), 0);
  // Other processes see none of the pending work.
  EXPECT_EQ(committed(), "one two ");
  ASSERT_TRUE(session.manager.backout());
  EXPECT_EQ(committed(), "one two ");  // the got message is back, in its place

  ASSERT_TRUE(getOne(session.queue));
  ASSERT_EQ(put(session.queue, "NEW", "three", MQPMO_SYNCPOINT), 0);
  ASSERT_TRUE(session.manager.commit());
  EXPECT_EQ(committed(), "two three ");
}

TEST_F(UnitOfWorkTest, DisconnectAndDestructionDiscardPendingWork) {
  {
    Session session;
    ASSERT_TRUE(session.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT));
    ASSERT_TRUE(getOne(session.queue));
    ASSERT_EQ(put(session.queue, "NEW", "lost", MQPMO_SYNCPOINT), 0);
    ASSERT_TRUE(session.manager.disconnect());
  }
  EXPECT_EQ(committed(), "one two ");
  {
    Session session;
    ASSERT_TRUE(session.open("Q", MQOO_OUTPUT));
    ASSERT_EQ(put(session.queue, "NEW", "lost", MQPMO_SYNCPOINT), 0);
  }
  EXPECT_EQ(committed(), "one two ");
}

TEST_F(UnitOfWorkTest, MaxDepthCountsPendingPutsLessPendingGets) {
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT));
  ASSERT_EQ(put(session.queue, "NEW", "three", MQPMO_SYNCPOINT), 0);
  EXPECT_EQ(put(session.queue, "NEW", "four", MQPMO_SYNCPOINT), MQRC_Q_FULL);
  ASSERT_TRUE(getOne(session.queue));
  EXPECT_EQ(put(session.queue, "NEW", "four", MQPMO_SYNCPOINT), 0);
  ASSERT_TRUE(session.manager.commit());
  EXPECT_EQ(committed(), "two three four ");
}

TEST_F(UnitOfWorkTest, NonSyncpointWorkJoinsAnOpenUnitOfWork) {
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT));
  ASSERT_EQ(put(session.queue, "NEW", "three", MQPMO_SYNCPOINT), 0);
  ASSERT_TRUE(getOne(session.queue, MQGMO_NO_WAIT));
  ASSERT_TRUE(session.manager.backout());
  EXPECT_EQ(committed(), "one two ");
}

TEST_F(UnitOfWorkTest, AProcessKilledWithPendingWorkLeavesTheQueueAsBefore) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  if (child == 0) {
    Session session;
    bool ok = session.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT) && getOne(session.queue) &&
              put(session.queue, "NEW", "pending", MQPMO_SYNCPOINT) == 0;
    char c = ok ? 'y' : 'n';
    if (::write(ready[1], &c, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ::close(ready[0]);
  // A connect and browse in another process go on while work is pending.
  EXPECT_EQ(committed(), "one two ");
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ASSERT_EQ(c, 'y');
  EXPECT_EQ(committed(), "one two ");
  // The hold died with the process, and the queue takes new work.
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT));
  EXPECT_EQ(put(session.queue, "NEW", "three"), 0);
}

}  // namespace
}  // namespace lqm::test
