/*
 * Checks how input opens of one queue conflict: an exclusive input open excludes any other input
 * open, whether on the same connection or from another process, while browse and output opens
 * still work. A hold ends when its object closes or its process is killed, and holds on one queue
 * affect neither another queue nor a queue of the same name on another queue manager. The other
 * process is a HoldProcess running `lqm hold`, and a second `lqm hold` must fail at once.
 */
#include <gtest/gtest.h>

#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {
namespace {

using InputHoldTest = DataRootTest;

TEST_F(InputHoldTest, ExclusiveInputConflictsWithAnyInputEvenInOneProcess) {
  defineQueue("Q");
  struct Case {
    int32_t first;
    int32_t second;
    int32_t reason;
  };
  // Each case is the first open's options, the second open's options and the reason expected of
  // the second; for example, shared input then shared input gives MQRC_NONE, while shared input
  // then exclusive input gives MQRC_OBJECT_IN_USE.
  const Case cases[] = {
      {MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT, MQOO_INPUT_EXCLUSIVE, MQRC_OBJECT_IN_USE},
      {MQOO_INPUT_EXCLUSIVE, MQOO_INPUT_SHARED, MQRC_OBJECT_IN_USE},
      {MQOO_INPUT_SHARED, MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT, MQRC_OBJECT_IN_USE},
      {MQOO_INPUT_SHARED, MQOO_INPUT_SHARED, MQRC_NONE},
      {MQOO_INPUT_EXCLUSIVE, MQOO_BROWSE, MQRC_NONE},
      {MQOO_INPUT_EXCLUSIVE, MQOO_OUTPUT, MQRC_NONE},
      {MQOO_BROWSE | MQOO_OUTPUT, MQOO_INPUT_EXCLUSIVE, MQRC_NONE},
  };
  for (const Case& c : cases) {
    Session first;
    ASSERT_TRUE(first.open("Q", c.first));
    // A second object on the same connection.
    Queue second;
    // The result is ignored here; the reason code is what the case checks.
    openQueue(second, first.manager, "Q", c.second);
    EXPECT_EQ(second.reasonCode(), c.reason) << c.first << " then " << c.second;
    // Closing the first releases its hold.
    ASSERT_TRUE(first.queue.close());
    // The second queue reopens with the options openQueue gave it, so even an open that failed
    // above must now succeed.
    EXPECT_TRUE(second.open()) << c.first << " then " << c.second;
  }
}

TEST_F(InputHoldTest, AnotherProcessHoldingTheQueueGivesObjectInUse) {
  defineQueue("Q");
  HoldProcess hold("Q");
  ASSERT_TRUE(hold.held());
  Session load;
  // Exclusive input on a queue another process holds must be refused.
  EXPECT_FALSE(load.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT));
  EXPECT_EQ(load.queue.reasonCode(), MQRC_OBJECT_IN_USE);
  // Output and browse still work on the held queue.
  Session writer;
  ASSERT_TRUE(writer.open("Q", MQOO_OUTPUT | MQOO_BROWSE));
  EXPECT_EQ(put(writer.queue, "B", "boot"), 0);
  Message message;
  GetMessageOptions browse;
  browse.options = MQGMO_BROWSE_FIRST;
  // The message put just before is there to browse, so browsing the held queue works.
  EXPECT_TRUE(writer.queue.get(message, browse));
  // A second hold fails at once, with the reason and a non-zero status.
  CommandResult second = runLqm({"hold", "Q", "--seconds", "5"});
  EXPECT_NE(second.status, 0);
  EXPECT_NE(second.err.find("MQRC_OBJECT_IN_USE"), std::string::npos) << second.err;
  EXPECT_EQ(second.out, "");
}

TEST_F(InputHoldTest, SigkillOfTheHolderReleasesTheHold) {
  defineQueue("Q");
  HoldProcess hold("Q");
  ASSERT_TRUE(hold.held());
  // SIGKILL gives the holder no chance to close the queue, so the hold must be released by its
  // process ending alone.
  hold.kill();
  Session load;
  EXPECT_TRUE(load.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT)) << load.queue.reasonCode();
}

TEST_F(InputHoldTest, HoldsAreKeptApartByQueueAndQueueManager) {
  defineQueue("Q");
  defineQueue("Q2");
  ASSERT_EQ(runLqm({"create", "QM2"}).status, 0);
  ASSERT_EQ(runLqm({"-m", "QM2", "define", "Q"}).status, 0);
  // The hold is on "Q" of "QM" only; "Q2" on "QM" and "Q" on "QM2" must still open for exclusive
  // input.
  HoldProcess hold("Q", "QM");
  ASSERT_TRUE(hold.held());
  Session other;
  ASSERT_TRUE(other.open("Q2", MQOO_INPUT_EXCLUSIVE));
  QueueManager qm2;
  qm2.setName("QM2");
  ASSERT_TRUE(qm2.connect());
  Queue same;
  EXPECT_TRUE(openQueue(same, qm2, "Q", MQOO_INPUT_EXCLUSIVE)) << same.reasonCode();
}

}  // namespace
}  // namespace lqm::test
