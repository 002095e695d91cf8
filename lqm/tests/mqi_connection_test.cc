// Connections and objects through the interface: handles and their life,
// opening queues, model queues and the queue manager object, inquiries, and
// what a disconnect, or its absence, does to pending work.
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "mqi_test_support.h"

namespace lqm::test {
namespace {

// Fixture for connection tests: SetUp defines queue "Q" but does not connect, so each test decides
// when and how to connect. The wrappers below turn the MQOPEN, MQCLOSE, MQDISC and MQINQ calls
// into an Outcome that tests compare with kOk, failed(...) or warning(...).
class MqiConnectionTest : public MqiTest {
 protected:
  void SetUp() override {
    // The base SetUp runs first, so the queue is defined in the environment it prepares.
    MqiTest::SetUp();
    defineQueue("Q");
  }

  // The descriptor is taken by reference because MQOPEN writes back into it; the model-queue test
  // reads the created name out of od.ObjectName afterwards.
  Outcome openObject(MQOD& od, MQLONG options, MQHOBJ* hobj) {
    Outcome outcome;
    MQOPEN(hconn_, &od, options, hobj, &outcome.compCode, &outcome.reason);
    return outcome;
  }
  // Takes a pointer because MQCLOSE overwrites the caller's handle; the handle test checks that it
  // becomes MQHO_UNUSABLE_HOBJ.
  Outcome close(MQHOBJ* hobj, MQLONG options = MQCO_NONE) {
    Outcome outcome;
    MQCLOSE(hconn_, hobj, options, &outcome.compCode, &outcome.reason);
    return outcome;
  }
  Outcome disconnect() {
    Outcome outcome;
    // Passes the fixture's own hconn_, so a successful disconnect leaves MQHC_UNUSABLE_HCONN there
    // for later checks.
    MQDISC(&hconn_, &outcome.compCode, &outcome.reason);
    return outcome;
  }
  // Inquires one integer and one character attribute of 48 characters.
  Outcome inquire(MQHOBJ hobj, std::vector<MQLONG> selectors, MQLONG* integer, std::string* text,
                  MQLONG textLength = 48) {
    // The buffer is pre-filled with '?' so any character the call does not write stays visible.
    // With textLength 10 and the name "QM", the result is "QM" plus 8 blanks. The text is copied
    // out even when the call fails.
    std::string chars(textLength, '?');
    Outcome outcome;
    // The integer count is fixed at 1, so a single integer selector fits. With textLength 0, no
    // room is given for character attributes.
    MQINQ(hconn_, hobj, static_cast<MQLONG>(selectors.size()), selectors.data(), 1, integer,
          textLength, chars.data(), &outcome.compCode, &outcome.reason);
    if (text != nullptr) *text = chars;
    return outcome;
  }
};

// A second MQCONN while already connected returns a warning and the existing handle for a blank
// name or the own name "QM". Any other name fails and leaves an unusable handle.
TEST_F(MqiConnectionTest, ASecondConnectAnswersWithTheExistingConnection) {
  connect();
  struct Case {
    std::string name;
    Outcome outcome;
    bool sameHandle;
  };
  for (const Case& c : {Case{"", warning(MQRC_ALREADY_CONNECTED), true},
                        Case{"QM", warning(MQRC_ALREADY_CONNECTED), true},
                        Case{"OTHER", failed(MQRC_ANOTHER_Q_MGR_CONNECTED), false}}) {
    SCOPED_TRACE(c.name);
    // The name is blank-padded to the full field length and the case's characters are copied to
    // its front, so the empty case stays all blanks.
    char name[MQ_Q_MGR_NAME_LENGTH];
    std::memset(name, ' ', sizeof name);
    std::memcpy(name, c.name.data(), c.name.size());
    // Starts at 0 so the check shows that the call itself wrote the handle.
    MQHCONN second = 0;
    Outcome outcome;
    MQCONN(name, &second, &outcome.compCode, &outcome.reason);
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(second, c.sameHandle ? hconn_ : MQHC_UNUSABLE_HCONN);
  }
}

TEST_F(MqiConnectionTest, AConnectToAMissingQueueManagerFails) {
  // The rest of the array is zero-filled after "NOSUCH".
  char name[MQ_Q_MGR_NAME_LENGTH] = "NOSUCH";
  MQHCONN hconn = 0;
  Outcome outcome;
  MQCONN(name, &hconn, &outcome.compCode, &outcome.reason);
  EXPECT_EQ(outcome, failed(MQRC_Q_MGR_NAME_ERROR));
  EXPECT_EQ(hconn, MQHC_UNUSABLE_HCONN);
}

TEST_F(MqiConnectionTest, HandlesAreUnusableAfterCloseAndDisconnect) {
  connect();
  MQHOBJ hobj = open("Q", MQOO_OUTPUT);
  // Keeps the old value because close overwrites hobj, so the old value can be replayed
  // afterwards.
  MQHOBJ closed = hobj;
  ASSERT_EQ(close(&hobj), kOk);
  EXPECT_EQ(hobj, MQHO_UNUSABLE_HOBJ);
  EXPECT_EQ(put(closed, "late"), failed(MQRC_HOBJ_ERROR));
  EXPECT_EQ(close(&closed), failed(MQRC_HOBJ_ERROR));
  // A never-opened value is tested alongside the two constants.
  for (MQHOBJ invalid : {MQHO_NONE, MQHO_UNUSABLE_HOBJ, 987654}) {
    EXPECT_EQ(put(invalid, "data"), failed(MQRC_HOBJ_ERROR)) << invalid;
  }

  // Opened before the disconnect, so this handle belongs to the connection about to end.
  MQHOBJ ofOldConnection = open("Q", MQOO_OUTPUT);
  MQHCONN old = hconn_;
  ASSERT_EQ(disconnect(), kOk);
  EXPECT_EQ(hconn_, MQHC_UNUSABLE_HCONN);
  for (MQHCONN invalid : {old, MQHC_DEF_HCONN, MQHC_UNUSABLE_HCONN}) {
    // put and disconnect both use hconn_, so each invalid value is planted there before the calls.
    hconn_ = invalid;
    EXPECT_EQ(put(ofOldConnection, "late"), failed(MQRC_HCONN_ERROR)) << invalid;
    Outcome outcome;
    MQCMIT(invalid, &outcome.compCode, &outcome.reason);
    EXPECT_EQ(outcome, failed(MQRC_HCONN_ERROR)) << invalid;
    EXPECT_EQ(disconnect(), failed(MQRC_HCONN_ERROR)) << invalid;
  }
  // A new connection does not know the objects of the old one.
  hconn_ = MQHC_UNUSABLE_HCONN;
  connect();
  EXPECT_NE(hconn_, old);
  // The connection is now valid, so the refusal moves from HCONN_ERROR to HOBJ_ERROR: the old
  // object handle means nothing to the new connection.
  EXPECT_EQ(put(ofOldConnection, "late"), failed(MQRC_HOBJ_ERROR));
  // None of the refused "late" puts reached the queue.
  EXPECT_TRUE(committedData("Q").empty());
}

TEST_F(MqiConnectionTest, OpenOptionsAndTheQueueManagerNameDecideTheOpen) {
  connect();
  struct Case {
    const char* queueManager;
    MQLONG options;
    Outcome outcome;
  };
  // In order: the default input option of lqm's queues is shared.
  for (const Case& c :
       {Case{"", MQOO_INPUT_AS_Q_DEF, kOk},
        Case{"QM", MQOO_INPUT_AS_Q_DEF | MQOO_FAIL_IF_QUIESCING, kOk},
        Case{"", MQOO_INPUT_EXCLUSIVE, failed(MQRC_OBJECT_IN_USE)},
        Case{"", MQOO_INPUT_SHARED | MQOO_INPUT_EXCLUSIVE, failed(MQRC_OPTIONS_ERROR)},
        Case{"OTHER", MQOO_OUTPUT, failed(MQRC_UNKNOWN_REMOTE_Q_MGR)}}) {
    // No handle opened in this loop is ever closed, so earlier cases stay open while later ones
    // run.
    SCOPED_TRACE(testing::Message() << c.queueManager << " " << c.options);
    MQOD od = MQOD_DEFAULT;
    // Only the name's characters are copied; the rest of the field keeps its default.
    std::memcpy(od.ObjectName, "Q", 1);
    // An empty queue manager name copies nothing, leaving the default field.
    std::memcpy(od.ObjectQMgrName, c.queueManager, std::strlen(c.queueManager));
    MQHOBJ hobj;
    // The third case fails with OBJECT_IN_USE because the shared handles of the first two cases
    // are still open. Asking for both shared and exclusive input is an options error.
    EXPECT_EQ(openObject(od, c.options, &hobj), c.outcome);
  }
}

TEST_F(MqiConnectionTest, ACloseThatWouldDeleteAQueueIsRefused) {
  connect();
  MQHOBJ hobj = open("Q", MQOO_OUTPUT);
  // Both delete options are refused for this queue, and the handle is left untouched.
  EXPECT_EQ(close(&hobj, MQCO_DELETE), failed(MQRC_OPTION_NOT_VALID_FOR_TYPE));
  EXPECT_EQ(close(&hobj, MQCO_DELETE_PURGE), failed(MQRC_OPTION_NOT_VALID_FOR_TYPE));
  // The object stays open.
  EXPECT_EQ(put(hobj, "data"), kOk);
  EXPECT_EQ(close(&hobj), kOk);
}

TEST_F(MqiConnectionTest, NamesAreBlankPaddedOrEndAtANul) {
  connect();
  // "Q\0garbage" is nine characters plus its terminator, so the 10-byte copy stays within the
  // literal. The first name is blank-padded, and the second ends at the NUL.
  for (const char* name : {"Q                       ", "Q\0garbage"}) {
    MQOD od = MQOD_DEFAULT;
    // Blanks first, so bytes past the 10 copied ones are blanks, not leftovers.
    std::memset(od.ObjectName, ' ', sizeof od.ObjectName);
    std::memcpy(od.ObjectName, name, 10);
    MQHOBJ hobj;
    EXPECT_EQ(openObject(od, MQOO_OUTPUT, &hobj), kOk);
  }
  // A leading blank is not stripped, so " Q" is an unknown name, just like "NOSUCH".
  for (const char* name : {" Q", "NOSUCH"}) {
    MQOD od = MQOD_DEFAULT;
    std::memcpy(od.ObjectName, name, std::strlen(name));
    MQHOBJ hobj;
    EXPECT_EQ(openObject(od, MQOO_OUTPUT, &hobj), failed(MQRC_UNKNOWN_OBJECT_NAME)) << name;
  }
}

TEST_F(MqiConnectionTest, AModelOpenWritesTheCreatedQueueIntoTheDescriptor) {
  defineQueue("MODEL", {"--model"});
  connect();
  struct Case {
    std::string dynamicName;
    Outcome outcome;
    std::string prefix;  // of the name written back
  };
  // "DYN.*" yields a generated name starting with "DYN.". The third case repeats "DYN.Q", which
  // the first case created and never deleted, so it already exists.
  for (const Case& c : {Case{"DYN.Q", kOk, "DYN.Q"}, Case{"DYN.*", kOk, "DYN."},
                        Case{"DYN.Q", failed(MQRC_OBJECT_ALREADY_EXISTS), ""},
                        Case{"bad name", failed(MQRC_DYNAMIC_Q_NAME_ERROR), ""}}) {
    SCOPED_TRACE(c.dynamicName);
    MQOD od = MQOD_DEFAULT;
    // Version 4 so the descriptor includes the resolved names and ResolvedType that are checked
    // below.
    od.Version = MQOD_VERSION_4;
    std::memcpy(od.ObjectName, "MODEL", 5);
    std::memcpy(od.DynamicQName, c.dynamicName.data(), c.dynamicName.size());
    MQHOBJ hobj;
    ASSERT_EQ(openObject(od, MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT, &hobj), c.outcome);
    // Refused opens have nothing written back to check.
    if (c.outcome != kOk) continue;
    std::string written = field(od.ObjectName);
    // The created name is everything before the first blank. For "DYN.Q" the field must be those 5
    // characters plus 43 blanks.
    std::string name = written.substr(0, written.find(' '));
    EXPECT_EQ(name.substr(0, c.prefix.size()), c.prefix);
    EXPECT_EQ(written, name + std::string(48 - name.size(), ' '));
    EXPECT_EQ(field(od.ResolvedQName), written);
    EXPECT_EQ(field(od.ResolvedQMgrName), "QM" + std::string(46, ' '));
    EXPECT_EQ(od.ResolvedType, MQOT_Q);
    ASSERT_EQ(put(hobj, "in " + name), kOk);
    // Reading committed data by the written-back name proves that a queue with that name exists
    // and received the put.
    EXPECT_EQ(committedData(name), std::vector<std::string>{"in " + name});
  }
}

TEST_F(MqiConnectionTest, TheQueueManagerObjectAnswersItsName) {
  connect();
  MQOD od = MQOD_DEFAULT;
  // ObjectName keeps its default; only the type selects the queue manager object.
  od.ObjectType = MQOT_Q_MGR;
  MQHOBJ hobj;
  ASSERT_EQ(openObject(od, MQOO_INQUIRE | MQOO_FAIL_IF_QUIESCING, &hobj), kOk);
  std::string name;
  MQLONG unused;
  EXPECT_EQ(inquire(hobj, {MQCA_Q_MGR_NAME}, &unused, &name), kOk);
  EXPECT_EQ(name, "QM" + std::string(46, ' '));
  // With room for only 10 characters, the name is cut and the call warns: "QM" plus 8 blanks.
  EXPECT_EQ(inquire(hobj, {MQCA_Q_MGR_NAME}, &unused, &name, 10),
            warning(MQRC_CHAR_ATTRS_TOO_SHORT));
  EXPECT_EQ(name, "QM        ");
  // A queue selector is refused on the queue manager object, while an unknown selector number gets
  // a different reason.
  EXPECT_EQ(inquire(hobj, {MQIA_CURRENT_Q_DEPTH}, &unused, &name),
            failed(MQRC_SELECTOR_NOT_FOR_TYPE));
  EXPECT_EQ(inquire(hobj, {12345}, &unused, &name), failed(MQRC_SELECTOR_ERROR));
  EXPECT_EQ(close(&hobj), kOk);

  struct Case {
    MQLONG type;
    const char* name;
    MQLONG options;
    Outcome outcome;
  };
  // hobj is reused, and the handle from the first case is never closed.
  for (const Case& c :
       {Case{MQOT_Q_MGR, "QM", MQOO_INQUIRE, kOk},
        Case{MQOT_Q_MGR, "", MQOO_INPUT_SHARED, failed(MQRC_OPTION_NOT_VALID_FOR_TYPE)},
        Case{MQOT_Q_MGR, "OTHER", MQOO_INQUIRE, failed(MQRC_UNKNOWN_OBJECT_NAME)},
        Case{99, "Q", MQOO_INQUIRE, failed(MQRC_OBJECT_TYPE_ERROR)}}) {
    SCOPED_TRACE(c.name);
    MQOD other = MQOD_DEFAULT;
    other.ObjectType = c.type;
    std::memcpy(other.ObjectName, c.name, std::strlen(c.name));
    EXPECT_EQ(openObject(other, c.options, &hobj), c.outcome);
  }
}

TEST_F(MqiConnectionTest, TheQueueManagerObjectHasNoMessages) {
  connect();
  MQOD od = MQOD_DEFAULT;
  od.ObjectType = MQOT_Q_MGR;
  MQHOBJ hobj;
  ASSERT_EQ(openObject(od, MQOO_INQUIRE, &hobj), kOk);
  // The object was opened only to inquire, so put, get and browse are each refused for lack of the
  // matching open option.
  EXPECT_EQ(put(hobj, "data"), failed(MQRC_NOT_OPEN_FOR_OUTPUT));
  EXPECT_EQ(get(hobj, MQGMO_NO_WAIT, 8), failed(MQRC_NOT_OPEN_FOR_INPUT));
  EXPECT_EQ(get(hobj, MQGMO_BROWSE_FIRST, 8), failed(MQRC_NOT_OPEN_FOR_BROWSE));
}

TEST_F(MqiConnectionTest, AQueueAnswersItsDepthWhenOpenedToInquire) {
  connect();
  MQHOBJ hobj = open("Q", MQOO_OUTPUT | MQOO_INQUIRE);
  MQHOBJ withoutInquire = open("Q", MQOO_OUTPUT);
  ASSERT_EQ(put(hobj, "one"), kOk);
  // Put under syncpoint and still uncommitted.
  ASSERT_EQ(put(hobj, "pending", "", MQPMO_SYNCPOINT), kOk);
  MQLONG depth = -1;
  EXPECT_EQ(inquire(hobj, {MQIA_CURRENT_Q_DEPTH}, &depth, nullptr, 0), kOk);
  // The depth is 2, so it counts the uncommitted "pending" message as well as "one".
  EXPECT_EQ(depth, 2);
  // Same queue, but this handle was opened without MQOO_INQUIRE.
  EXPECT_EQ(inquire(withoutInquire, {MQIA_CURRENT_Q_DEPTH}, &depth, nullptr, 0),
            failed(MQRC_NOT_OPEN_FOR_INQUIRE));
  EXPECT_EQ(inquire(hobj, {MQCA_Q_MGR_NAME}, &depth, nullptr), failed(MQRC_SELECTOR_NOT_FOR_TYPE));
  Outcome outcome;
  MQLONG selector = MQIA_CURRENT_Q_DEPTH;
  // One integer selector but an integer count of 0 gives only a warning, not a failure.
  MQINQ(hconn_, hobj, 1, &selector, 0, nullptr, 0, nullptr, &outcome.compCode, &outcome.reason);
  EXPECT_EQ(outcome, warning(MQRC_INT_ATTR_COUNT_TOO_SMALL));
}

TEST_F(MqiConnectionTest, ADisconnectClosesWhatIsOpenAndCommits) {
  connect();
  MQHOBJ hobj = open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT);
  ASSERT_EQ(put(hobj, "pending", "", MQPMO_SYNCPOINT), kOk);
  // The syncpoint put is invisible until its unit of work ends.
  EXPECT_TRUE(committedData("Q").empty());
  ASSERT_EQ(disconnect(), kOk);
  // The disconnect committed the pending put instead of backing it out.
  EXPECT_EQ(committedData("Q"), std::vector<std::string>{"pending"});
  // The exclusive hold went with the disconnect.
  connect();
  // This exclusive open needs the earlier exclusive handle to be gone.
  open("Q", MQOO_INPUT_EXCLUSIVE);
}

TEST_F(MqiConnectionTest, CommitAndBackoutEndTheUnitOfWork) {
  connect();
  MQHOBJ hobj = open("Q", MQOO_OUTPUT);
  Outcome outcome;
  ASSERT_EQ(put(hobj, "backed out", "", MQPMO_SYNCPOINT), kOk);
  // Backs out the first put; the second one's unit of work is then committed on its own.
  MQBACK(hconn_, &outcome.compCode, &outcome.reason);
  EXPECT_EQ(outcome, kOk);
  ASSERT_EQ(put(hobj, "committed", "", MQPMO_SYNCPOINT), kOk);
  MQCMIT(hconn_, &outcome.compCode, &outcome.reason);
  EXPECT_EQ(outcome, kOk);
  EXPECT_EQ(committedData("Q"), std::vector<std::string>{"committed"});
}

// One connection shared by several threads at once: their calls take turns.
TEST_F(MqiConnectionTest, ThreadsSharingAConnectionTakeTurns) {
  MQCNO cno = MQCNO_DEFAULT;
  // The handle may be used by other threads, with each call blocking until the one in progress
  // ends.
  cno.Options = MQCNO_HANDLE_SHARE_BLOCK;
  char name[MQ_Q_MGR_NAME_LENGTH] = {};
  Outcome connected;
  // Connects straight into hconn_ so the helpers use this connection.
  MQCONNX(name, &cno, &hconn_, &connected.compCode, &connected.reason);
  ASSERT_EQ(connected, kOk);
  MQHOBJ hobj = open("Q", MQOO_INPUT_SHARED | MQOO_BROWSE | MQOO_OUTPUT);
  constexpr int kThreads = 4;
  constexpr int kRounds = 25;
  // Atomic because four threads increment it at once.
  std::atomic<int> failures = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kRounds; ++i) {
        // Each thread puts its number and browses the first message 25 times, so 4 × 25 = 100
        // puts, and all of them must end up committed.
        if (put(hobj, std::to_string(t)) != kOk) ++failures;
        if (get(hobj, MQGMO_BROWSE_FIRST, 8) != kOk) ++failures;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(committedData("Q").size(), size_t{kThreads * kRounds});
}

// As inChild, except that the child ends normally, with its exit handlers,
// which must leave everything of the parent's connection alone.
int inChildEndingNormally(const std::function<int()>& child) {
  // The child's status goes through std::exit, so exit handlers and static destructors run.
  return inChild([&child]() -> int { std::exit(child()); });
}

TEST_F(MqiConnectionTest, AProcessThatEndsWithoutDisconnectingHasItsWorkBackedOut) {
  // The child connects itself; the fixture does not connect in SetUp.
  pid_t pid = ::fork();
  if (pid == 0) {
    connect();
    MQHOBJ hobj = open("Q", MQOO_OUTPUT);
    // The local bool hides the helper, hence this->put.
    bool put = this->put(hobj, "pending", "", MQPMO_SYNCPOINT) == kOk;
    // A normal end of the process, with its exit handlers.
    std::exit(put ? 0 : 1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // Status 0 means the child's syncpoint put succeeded before it exited.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The child's pending put was backed out, not committed, by its exit without a disconnect.
  EXPECT_TRUE(committedData("Q").empty());
}

TEST_F(MqiConnectionTest, AChildProcessCannotUseItsParentsHandles) {
  connect();
  MQHOBJ hobj = open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT);
  // The parent's unit of work: one message gotten, one put.
  ASSERT_EQ(put(hobj, "gotten"), kOk);
  // The get removes "gotten" under syncpoint, opening the parent's unit of work.
  ASSERT_EQ(get(hobj, MQGMO_SYNCPOINT, 16), kOk);
  ASSERT_EQ(put(hobj, "pending", "", MQPMO_SYNCPOINT), kOk);
  MQHCONN parent = hconn_;

  // Across the fork, the child's copy of the parent's handle is refused as a connection error.
  EXPECT_EQ(inChildEndingNormally(
                [&] { return put(hobj, "child's") == failed(MQRC_HCONN_ERROR) ? 0 : 1; }),
            0);
  EXPECT_EQ(inChildEndingNormally([&] {
              // Its own connection is new, not the parent's, and the parent's
              // exclusive hold is still the parent's.
              hconn_ = MQHC_UNUSABLE_HCONN;
              char name[48] = {};
              Outcome outcome;
              MQCONN(name, &hconn_, &outcome.compCode, &outcome.reason);
              // Distinct codes 1, 2 and 3 tell which check failed in the child.
              if (outcome != kOk || hconn_ == parent) return 1;
              MQOD od = MQOD_DEFAULT;
              std::memcpy(od.ObjectName, "Q", 1);
              MQHOBJ own;
              // The parent still holds the queue exclusively, so the child's exclusive open must
              // be refused.
              if (openObject(od, MQOO_INPUT_EXCLUSIVE, &own) != failed(MQRC_OBJECT_IN_USE)) {
                return 2;
              }
              return disconnect() == kOk ? 0 : 3;
            }),
            0);

  // The parent's connection, unit of work and hold are intact: its
  // disconnect commits both the get and the put.
  EXPECT_EQ(put(hobj, "after"), kOk);
  ASSERT_EQ(disconnect(), kOk);
  // "gotten" is gone because the get was committed. "after" is listed ahead of "pending", which
  // was put earlier but committed only at this disconnect.
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"after", "pending"}));
}

}  // namespace
}  // namespace lqm::test
