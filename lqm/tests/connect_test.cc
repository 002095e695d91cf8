/*
 * Tests how a QueueManager connects with and without a name, which reason code a failed connect
 * leaves, and how manager and queue calls answer when there is no connection. The expected default
 * name is QM, and deleting QM leaves no default. Managers are created, stopped, started and
 * deleted through the lqm command with runLqm. The library objects then show the result through
 * connect(), name() and reasonCode(), which holds the reason of the call that failed.
 */
#include <gtest/gtest.h>

#include "lqm/queue.h"
#include "lqm/queue_manager.h"
#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {
namespace {

using ConnectTest = DataRootTest;

// A second manager, OTHER, exists, so an unnamed connect must choose the default and not just any
// manager; name() then reports the name the connect reached.
TEST_F(ConnectTest, WithoutANameReachesTheDefaultAndKnowsItsName) {
  ASSERT_EQ(runLqm({"create", "OTHER"}).status, 0);
  QueueManager byDefault;
  ASSERT_TRUE(byDefault.connect()) << byDefault.reasonCode();
  EXPECT_EQ(byDefault.name(), "QM");
  QueueManager named;
  named.setName("OTHER");
  ASSERT_TRUE(named.connect());
  EXPECT_EQ(named.name(), "OTHER");
}

TEST_F(ConnectTest, ReasonsOfAFailedConnect) {
  ASSERT_EQ(runLqm({"create", "STOPPED"}).status, 0);
  ASSERT_EQ(runLqm({"stop", "STOPPED"}).status, 0);
  struct Case {
    const char* name;
    int32_t reason;
  };
  // A name that does not exist and a name with a blank in it both give a name error. An existing
  // but stopped manager gives not available instead.
  const Case cases[] = {
      {"NOSUCH", MQRC_Q_MGR_NAME_ERROR},
      {"bad name", MQRC_Q_MGR_NAME_ERROR},
      {"STOPPED", MQRC_Q_MGR_NOT_AVAILABLE},
  };
  for (const Case& c : cases) {
    QueueManager manager;
    manager.setName(c.name);
    EXPECT_FALSE(manager.connect());
    EXPECT_EQ(manager.reasonCode(), c.reason) << c.name;
  }
  // After the start, the same name connects, so the earlier refusal came from the stopped state
  // and not from the name.
  ASSERT_EQ(runLqm({"start", "STOPPED"}).status, 0);
  QueueManager started;
  started.setName("STOPPED");
  EXPECT_TRUE(started.connect());
}

// Once QM is deleted there is no default, so an unnamed connect finds nothing and reports a name
// error, not unavailability.
TEST_F(ConnectTest, NoDefaultMeansNameError) {
  ASSERT_EQ(runLqm({"delete", "QM"}).status, 0);
  QueueManager manager;
  EXPECT_FALSE(manager.connect());
  EXPECT_EQ(manager.reasonCode(), MQRC_Q_MGR_NAME_ERROR);
}

// commit fails with HCONN error before any connect. A second connect is refused but keeps the
// first connection, since commit still succeeds afterwards. A second disconnect finds no
// connection and reports HCONN error.
TEST_F(ConnectTest, ConnectTwiceAndCallsWithoutConnection) {
  QueueManager manager;
  EXPECT_FALSE(manager.commit());
  EXPECT_EQ(manager.reasonCode(), MQRC_HCONN_ERROR);
  ASSERT_TRUE(manager.connect());
  EXPECT_FALSE(manager.connect());
  EXPECT_EQ(manager.reasonCode(), MQRC_ALREADY_CONNECTED);
  EXPECT_TRUE(manager.commit());  // nothing pending
  EXPECT_TRUE(manager.disconnect());
  EXPECT_FALSE(manager.disconnect());
  EXPECT_EQ(manager.reasonCode(), MQRC_HCONN_ERROR);
}

TEST_F(ConnectTest, QueueCallsWithoutAConnectionGiveHconnError) {
  defineQueue("Q");
  Queue unbound;
  unbound.setName("Q");
  unbound.setOpenOptions(MQOO_OUTPUT);
  EXPECT_FALSE(unbound.open());
  EXPECT_EQ(unbound.reasonCode(), MQRC_HCONN_ERROR);

  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_OUTPUT | MQOO_INPUT_SHARED));
  ASSERT_TRUE(session.manager.disconnect());
  EXPECT_EQ(put(session.queue, "C", "data"), MQRC_HCONN_ERROR);
  Message message;
  GetMessageOptions gmo;
  EXPECT_FALSE(session.queue.get(message, gmo));
  EXPECT_EQ(session.queue.reasonCode(), MQRC_HCONN_ERROR);
  // The disconnect closed the queue; closing again still succeeds.
  EXPECT_TRUE(session.queue.close());
  // A queue reopened after a reconnect works again.
  ASSERT_TRUE(session.manager.connect());
  // The disconnect left the queue object closed, so after the reconnect a put reports not open for
  // output. open() with no arguments then reopens it with the options it kept, and the put
  // succeeds.
  EXPECT_EQ(put(session.queue, "C", "data"), MQRC_NOT_OPEN_FOR_OUTPUT);
  ASSERT_TRUE(session.queue.open());
  EXPECT_EQ(put(session.queue, "C", "data"), MQRC_NONE);
}

// An exclusive input hold ends with the disconnect alone, without a queue close, so a second
// session can take the same exclusive hold.
TEST_F(ConnectTest, DisconnectReleasesTheInputHold) {
  defineQueue("Q");
  Session holder;
  ASSERT_TRUE(holder.open("Q", MQOO_INPUT_EXCLUSIVE));
  ASSERT_TRUE(holder.manager.disconnect());
  Session other;
  EXPECT_TRUE(other.open("Q", MQOO_INPUT_EXCLUSIVE)) << other.queue.reasonCode();
}

}  // namespace
}  // namespace lqm::test
