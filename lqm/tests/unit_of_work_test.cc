#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lqm_test_support.h"
#include "mqi/mqi.h"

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
};

TEST_F(UnitOfWorkTest, CommitPublishesAndBackoutRestoresInPlace) {
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT));
  ASSERT_EQ(getOne(session.queue, MQGMO_SYNCPOINT), MQRC_NONE);
  ASSERT_EQ(put(session.queue, "NEW", "three", MQPMO_SYNCPOINT), 0);
  // Other processes see neither the gotten message nor the pending put.
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"two"}));
  ASSERT_TRUE(session.manager.backout());
  EXPECT_EQ(committedData("Q"),
            (std::vector<std::string>{"one", "two"}));  // the got message is back, in its place

  ASSERT_EQ(getOne(session.queue, MQGMO_SYNCPOINT), MQRC_NONE);
  ASSERT_EQ(put(session.queue, "NEW", "three", MQPMO_SYNCPOINT), 0);
  ASSERT_TRUE(session.manager.commit());
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"two", "three"}));
}

TEST_F(UnitOfWorkTest, DisconnectCommitsPendingWorkAndDestructionDiscardsIt) {
  {
    Session session;
    ASSERT_TRUE(session.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT));
    ASSERT_EQ(put(session.queue, "NEW", "lost", MQPMO_SYNCPOINT), 0);
  }
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"one", "two"}));
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT));
  ASSERT_EQ(getOne(session.queue, MQGMO_SYNCPOINT), MQRC_NONE);
  ASSERT_EQ(put(session.queue, "NEW", "kept", MQPMO_SYNCPOINT), 0);
  ASSERT_TRUE(session.manager.disconnect()) << session.manager.reasonCode();
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"two", "kept"}));
  // The disconnect closed the queue: its exclusive hold is free again.
  Session other;
  EXPECT_TRUE(other.open("Q", MQOO_INPUT_EXCLUSIVE)) << other.queue.reasonCode();
  EXPECT_EQ(put(session.queue, "NEW", "x"), MQRC_HCONN_ERROR);
}

// What others see of a unit of work: its gotten messages are gone for every
// other get and browse, yet counted in the depth until the commit; its puts
// count in everyone's depth, and against the maximum depth, at once.
TEST_F(UnitOfWorkTest, PendingWorkCountsInEveryonesDepthAndHidesWhatItGot) {
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT));
  Session observer;
  ASSERT_TRUE(observer.open("Q", MQOO_BROWSE | MQOO_OUTPUT));
  auto depths = [&] {
    int32_t own = -1;
    int32_t other = -1;
    EXPECT_TRUE(session.queue.currentDepth(&own)) << session.queue.reasonCode();
    EXPECT_TRUE(observer.queue.currentDepth(&other)) << observer.queue.reasonCode();
    return std::to_string(own) + "/" + std::to_string(other);
  };
  auto firstBrowsed = [&] {
    Message message;
    GetMessageOptions gmo;
    gmo.options = MQGMO_BROWSE_FIRST;
    return observer.queue.get(message, gmo) ? std::string(message.data()) : "none";
  };
  EXPECT_EQ(depths(), "2/2");
  ASSERT_EQ(getOne(session.queue, MQGMO_SYNCPOINT), MQRC_NONE);
  EXPECT_EQ(depths(), "2/2");
  EXPECT_EQ(firstBrowsed(), "two");
  ASSERT_EQ(put(session.queue, "NEW", "three", MQPMO_SYNCPOINT), 0);
  EXPECT_EQ(depths(), "3/3");
  EXPECT_EQ(put(observer.queue, "OBS", "no room"), MQRC_Q_FULL);
  EXPECT_EQ(put(session.queue, "NEW", "no room", MQPMO_SYNCPOINT), MQRC_Q_FULL);

  ASSERT_TRUE(session.manager.backout());
  EXPECT_EQ(depths(), "2/2");
  EXPECT_EQ(firstBrowsed(), "one");  // back in its place

  ASSERT_EQ(getOne(session.queue, MQGMO_SYNCPOINT), MQRC_NONE);
  ASSERT_EQ(put(session.queue, "NEW", "three", MQPMO_SYNCPOINT), 0);
  ASSERT_TRUE(session.manager.commit());
  EXPECT_EQ(depths(), "2/2");
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"two", "three"}));
}

// A put under syncpoint holds its place until its unit of work ends, however
// it ends, so that no commit overfills a queue.
TEST_F(UnitOfWorkTest, NoCommitOverfillsAQueue) {
  defineQueue("ONE", {"--max-depth", "1"});
  Session other;
  ASSERT_TRUE(other.open("ONE", MQOO_OUTPUT));
  {
    Session session;
    ASSERT_TRUE(session.open("ONE", MQOO_OUTPUT));
    ASSERT_EQ(put(session.queue, "NEW", "pending", MQPMO_SYNCPOINT), 0);
    EXPECT_EQ(put(other.queue, "OTHER", "plain"), MQRC_Q_FULL);
    EXPECT_EQ(put(other.queue, "OTHER", "syncpoint", MQPMO_SYNCPOINT), MQRC_Q_FULL);
    ASSERT_TRUE(session.manager.commit());
  }
  CommandResult browsed = runLqm({"browse", "ONE", "--json"});
  EXPECT_EQ(std::count(browsed.out.begin(), browsed.out.end(), '\n'), 1) << browsed.out;
  ASSERT_EQ(runLqm({"clear", "ONE"}).status, 0);

  // A killed process's place is given back once its death is noticed.
  HeldChild child([](Session& session) {
    return session.open("ONE", MQOO_OUTPUT) &&
           put(session.queue, "NEW", "pending", MQPMO_SYNCPOINT) == 0;
  });
  EXPECT_EQ(put(other.queue, "OTHER", "plain"), MQRC_Q_FULL);
  child.kill();
  ASSERT_TRUE(child.worked());
  EXPECT_EQ(put(other.queue, "OTHER", "plain"), 0);
}

TEST_F(UnitOfWorkTest, CurrentDepthNeedsAnOpenQueueThatStillExists) {
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_BROWSE));
  int32_t depth = -1;
  ASSERT_EQ(runLqm({"remove", "Q"}).status, 0);
  EXPECT_FALSE(session.queue.currentDepth(&depth));
  EXPECT_EQ(session.queue.reasonCode(), MQRC_UNKNOWN_OBJECT_NAME);
  ASSERT_TRUE(session.queue.close());
  EXPECT_FALSE(session.queue.currentDepth(&depth));
  EXPECT_EQ(session.queue.reasonCode(), MQRC_HOBJ_ERROR);
  ASSERT_TRUE(session.manager.disconnect());
  EXPECT_FALSE(session.queue.currentDepth(&depth));
  EXPECT_EQ(session.queue.reasonCode(), MQRC_HCONN_ERROR);
}

TEST_F(UnitOfWorkTest, NonSyncpointWorkNeverJoinsAUnitOfWork) {
  // A syncpoint put, then a get and a put outside the unit of work.
  const auto mixedWork = [](Session& session, const std::string& kept) {
    return session.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT) &&
           put(session.queue, "NEW", "pending", MQPMO_SYNCPOINT) == 0 &&
           getOne(session.queue, MQGMO_NO_WAIT) == MQRC_NONE &&
           put(session.queue, "NEW", kept) == 0;
  };
  // Taken back by a backout, then by the death of the process.
  {
    Session session;
    ASSERT_TRUE(mixedWork(session, "kept1"));
    ASSERT_TRUE(session.manager.backout());
  }
  HeldChild child([&](Session& session) { return mixedWork(session, "kept2"); });
  child.kill();
  EXPECT_TRUE(child.worked());
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"kept1", "kept2"}));
}

// A browse cursor never stands on a sequence number that comes back: a
// message put after a backout is found after the cursor.
TEST_F(UnitOfWorkTest, ABrowseCursorFindsWhatIsPutAfterABackout) {
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_BROWSE | MQOO_OUTPUT));
  ASSERT_EQ(put(session.queue, "NEW", "pending", MQPMO_SYNCPOINT), 0);
  Message message;
  GetMessageOptions gmo;
  gmo.matchOptions = MQMO_NONE;
  gmo.options = MQGMO_BROWSE_FIRST;
  while (session.queue.get(message, gmo)) gmo.options = MQGMO_BROWSE_NEXT;
  ASSERT_EQ(session.queue.reasonCode(), MQRC_NO_MSG_AVAILABLE);
  ASSERT_TRUE(session.manager.backout());
  ASSERT_EQ(put(session.queue, "NEW", "after"), 0);
  ASSERT_TRUE(session.queue.get(message, gmo)) << session.queue.reasonCode();
  EXPECT_EQ(message.data(), "after");
}

// A process stopped in the middle of a unit of work holds up no one; its
// death gives back what it took and frees its hold.
TEST_F(UnitOfWorkTest, AStoppedUnitOfWorkDelaysNoOneAndItsDeathBacksItOut) {
  defineQueue("OTHER");
  HeldChild child(
      [](Session& session) {
        return session.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT) &&
               getOne(session.queue, MQGMO_SYNCPOINT) == MQRC_NONE &&
               getOne(session.queue, MQGMO_SYNCPOINT) == MQRC_NONE &&
               put(session.queue, "NEW", "pending", MQPMO_SYNCPOINT) == 0;
      },
      true);
  ASSERT_TRUE(child.worked());

  // No wait anywhere: a no-wait put and get on another queue, through the
  // library and through the command, and a browse of the stopped one's
  // queue, which shows none of the messages it took.
  {
    Session other;
    ASSERT_TRUE(other.open("OTHER", MQOO_INPUT_SHARED | MQOO_OUTPUT));
    EXPECT_EQ(put(other.queue, "C", "x"), 0);
    EXPECT_EQ(getOne(other.queue, MQGMO_NO_WAIT), MQRC_NONE);
    CommandResult putByCommand = runLqm({"put", "OTHER", "--correl-id", "C", "--data", "y"});
    EXPECT_EQ(putByCommand.status, 0) << putByCommand.err;
  }
  EXPECT_TRUE(committedData("Q").empty());
  Session blocked;
  EXPECT_FALSE(blocked.open("Q", MQOO_INPUT_SHARED));
  EXPECT_EQ(blocked.queue.reasonCode(), MQRC_OBJECT_IN_USE);

  child.kill();
  Session after;
  ASSERT_TRUE(after.open("Q", MQOO_INPUT_EXCLUSIVE)) << after.queue.reasonCode();
  EXPECT_EQ(getOne(after.queue, MQGMO_NO_WAIT), MQRC_NONE);
  EXPECT_EQ(getOne(after.queue, MQGMO_NO_WAIT), MQRC_NONE);
  EXPECT_EQ(getOne(after.queue, MQGMO_NO_WAIT), MQRC_NO_MSG_AVAILABLE);
}

// The messages that a dead process took come back also to a connection that
// was open before it died.
TEST_F(UnitOfWorkTest, AnOpenConnectionGetsWhatADeadUnitOfWorkTook) {
  Session survivor;
  ASSERT_TRUE(survivor.open("Q", MQOO_INPUT_SHARED));
  HeldChild child([](Session& session) {
    return session.open("Q", MQOO_INPUT_SHARED) &&
           getOne(session.queue, MQGMO_SYNCPOINT) == MQRC_NONE &&
           getOne(session.queue, MQGMO_SYNCPOINT) == MQRC_NONE;
  });
  ASSERT_TRUE(child.worked());
  EXPECT_EQ(getOne(survivor.queue, MQGMO_NO_WAIT), MQRC_NO_MSG_AVAILABLE);
  child.kill();
  EXPECT_EQ(getOne(survivor.queue, MQGMO_NO_WAIT), MQRC_NONE);
  EXPECT_EQ(getOne(survivor.queue, MQGMO_NO_WAIT), MQRC_NONE);
}

// A queue removed while a unit of work has puts pending for it, and defined
// again under its name (as a model queue, or as a local queue with room for
// one message): the new queue starts empty, with no place held for those
// puts, and a commit puts none of them into it but backs the whole unit of
// work out instead; the handle opened on the first queue reaches the second
// one no more.
TEST_F(UnitOfWorkTest, ACommitPutsNothingIntoAQueueDefinedAgain) {
  for (bool model : {true, false}) {
    SCOPED_TRACE(model ? "model" : "local");
    defineQueue("TARGET", {"--max-depth", "1"});
    Session session;
    ASSERT_TRUE(session.open("TARGET", MQOO_OUTPUT));
    Queue source;
    ASSERT_TRUE(openQueue(source, session.manager, "Q", MQOO_INPUT_SHARED));
    ASSERT_EQ(getOne(source, MQGMO_SYNCPOINT), MQRC_NONE);
    ASSERT_EQ(put(session.queue, "NEW", "moved", MQPMO_SYNCPOINT), 0);
    ASSERT_EQ(runLqm({"remove", "TARGET"}).status, 0);
    if (model) {
      defineQueue("TARGET", {"--model", "--max-depth", "1"});
    } else {
      defineQueue("TARGET", {"--max-depth", "1"});
      CommandResult other = runLqm({"put", "TARGET", "--correl-id", "C", "--data", "other"});
      EXPECT_EQ(other.status, 0) << other.err;
    }
    EXPECT_EQ(put(session.queue, "NEW", "direct"), MQRC_UNKNOWN_OBJECT_NAME);
    EXPECT_FALSE(session.manager.commit());
    EXPECT_EQ(session.manager.reasonCode(), MQRC_BACKED_OUT);
    EXPECT_NE(session.manager.errorText().find("TARGET was removed"), std::string::npos)
        << session.manager.errorText();
    EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"one", "two"}));
    CommandResult queues = runLqm({"queues", "--json"});
    EXPECT_NE(queues.out.find(model ? R"({"name":"TARGET","type":"model",)"
                                    : R"({"name":"TARGET","type":"local",)"),
              std::string::npos)
        << queues.out;
    EXPECT_NE(queues.out.find(R"("depth":)" + std::string(model ? "0" : "1") + R"(,"maxDepth":1,)"),
              std::string::npos)
        << queues.out;
    ASSERT_EQ(runLqm({"remove", "TARGET"}).status, 0);
  }
}

// A temporary dynamic queue closed by its creator is gone with its messages,
// the unit of work's pending puts to it included: the commit of the rest of
// the unit of work goes on.
TEST_F(UnitOfWorkTest, AClosedTemporaryQueueTakesItsPendingPutsWithIt) {
  defineQueue("TEMP.MODEL", {"--model", "--temporary"});
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_SHARED | MQOO_OUTPUT));
  Queue temporary;
  ASSERT_TRUE(openQueue(temporary, session.manager, "TEMP.MODEL", MQOO_OUTPUT, "TEMP.*"))
      << temporary.errorText();
  ASSERT_EQ(getOne(session.queue, MQGMO_SYNCPOINT), MQRC_NONE);
  ASSERT_EQ(put(temporary, "NEW", "gone", MQPMO_SYNCPOINT), 0);
  ASSERT_EQ(put(session.queue, "NEW", "three", MQPMO_SYNCPOINT), 0);
  ASSERT_TRUE(temporary.close());
  EXPECT_TRUE(session.manager.commit()) << session.manager.errorText();
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"two", "three"}));
}

}  // namespace
}  // namespace lqm::test
