// Messages through the interface: the descriptor of a put and a get, matching
// on ids, and the truncation and browse-cursor rules.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "mqi_test_support.h"

namespace lqm::test {
namespace {

// Fixture for message tests: defines "Q", connects, and opens hobj_ for shared input, browse and
// output, so one handle can put, get and browse.
class MqiMessageTest : public MqiTest {
 protected:
  void SetUp() override {
    MqiTest::SetUp();
    defineQueue("Q");
    connect();
    hobj_ = open("Q", MQOO_INPUT_SHARED | MQOO_BROWSE | MQOO_OUTPUT);
  }

  // Stays unusable until SetUp opens the queue.
  MQHOBJ hobj_ = MQHO_UNUSABLE_HOBJ;
};

TEST_F(MqiMessageTest, APutKeepsFormatPersistenceAndCorrelationIdAndHandsBackTheMessageId) {
  struct Case {
    const char* format;
    MQLONG persistence;
    MQLONG stored;
  };
  // Each case gives the persistence sent and the persistence expected back on the get.
  for (Case c : {Case{MQFMT_STRING, MQPER_PERSISTENT, MQPER_PERSISTENT},
                 Case{MQFMT_NONE, MQPER_NOT_PERSISTENT, MQPER_NOT_PERSISTENT},
                 // lqm's queues are defined not persistent.
                 Case{"OTHER   ", MQPER_PERSISTENCE_AS_Q_DEF, MQPER_NOT_PERSISTENT}}) {
    SCOPED_TRACE(c.format);
    MQMD sent = MQMD_DEFAULT;
    sent.Persistence = c.persistence;
    MQPMO pmo = MQPMO_DEFAULT;
    // Asks for a new message id, which the put writes back into sent.MsgId.
    pmo.Options = MQPMO_NEW_MSG_ID;
    // Each format is exactly 8 characters, so the copy reads no further than its literal.
    std::memcpy(sent.Format, c.format, MQ_FORMAT_LENGTH);
    // The correlation id holds a zero byte; all 24 bytes are compared later, so bytes after the
    // zero must survive.
    std::memcpy(sent.CorrelId, "CORREL\0ID", 9);
    // sizeof counts all 17 bytes, the embedded zero and the terminator included, and all of them
    // must come back.
    char data[] = "data\0with a zero";
    Outcome outcome;
    MQPUT(hconn_, hobj_, &sent, &pmo, sizeof data, data, &outcome.compCode, &outcome.reason);
    ASSERT_EQ(outcome, kOk);
    EXPECT_NE(std::string(reinterpret_cast<char*>(sent.MsgId), 24), std::string(24, '\0'));
    // Resolved names come back blank-padded to 48 characters.
    EXPECT_EQ(field(pmo.ResolvedQName), "Q" + std::string(47, ' '));
    EXPECT_EQ(field(pmo.ResolvedQMgrName), "QM" + std::string(46, ' '));

    MQMD got = MQMD_DEFAULT;
    std::string received;
    ASSERT_EQ(get(hobj_, MQGMO_NO_WAIT, 64, &received, nullptr, &got), kOk);
    EXPECT_EQ(received, std::string(data, sizeof data));
    EXPECT_EQ(field(got.Format), c.format);
    EXPECT_EQ(got.Persistence, c.stored);
    EXPECT_EQ(std::memcmp(got.CorrelId, sent.CorrelId, 24), 0);
    EXPECT_EQ(std::memcmp(got.MsgId, sent.MsgId, 24), 0);
  }
}

TEST_F(MqiMessageTest, APersistenceOutsideTheKnownValuesIsRefused) {
  MQMD md = MQMD_DEFAULT;
  // 3 is none of the persistence values used above, so the put is refused and nothing is stored.
  md.Persistence = 3;
  EXPECT_EQ(put(hobj_, "data", "", MQPMO_NO_SYNCPOINT, &md), failed(MQRC_PERSISTENCE_ERROR));
  EXPECT_TRUE(committedData("Q").empty());
}

// Version 1 of the get-message options has no match options: the get
// matches on both ids, of which an all-zero one matches any message.
TEST_F(MqiMessageTest, MatchingFollowsTheGetOptionsVersion) {
  MQMD first = MQMD_DEFAULT, second = MQMD_DEFAULT;
  // Both messages carry correlation id "SAME". Each descriptor receives its put's message id, and
  // second's id is used as a match key below.
  ASSERT_EQ(put(hobj_, "first", "SAME", MQPMO_NO_SYNCPOINT, &first), kOk);
  ASSERT_EQ(put(hobj_, "second", "SAME", MQPMO_NO_SYNCPOINT, &second), kOk);

  struct Case {
    MQLONG version;
    MQLONG matchOptions;
    bool withMsgId;
    const char* correlId;
    std::string expected;  // empty: no message
  };
  // Version 1 needs both ids to match. From version 2, only the ids named in MatchOptions count:
  // matching only the correlation id finds "first", while matching only the message id finds
  // "second" despite "OTHER".
  for (Case c : {Case{1, 0, true, "SAME", "second"}, Case{1, 0, true, "OTHER", ""},
                 Case{1, 0, false, "SAME", "first"}, Case{1, 0, false, "", "first"},
                 Case{2, MQMO_MATCH_CORREL_ID, true, "SAME", "first"},
                 Case{2, MQMO_MATCH_MSG_ID, true, "OTHER", "second"},
                 Case{4, MQMO_MATCH_MSG_ID | MQMO_MATCH_CORREL_ID, true, "SAME", "second"},
                 Case{4, MQMO_NONE, true, "OTHER", "first"}}) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " match " << c.matchOptions
                                    << " msgid " << c.withMsgId << " correl " << c.correlId);
    MQMD md = MQMD_DEFAULT;
    if (c.withMsgId) std::memcpy(md.MsgId, second.MsgId, 24);
    std::memcpy(md.CorrelId, c.correlId, std::strlen(c.correlId));
    MQGMO gmo = MQGMO_DEFAULT;
    gmo.Version = c.version;
    gmo.Options = MQGMO_BROWSE_FIRST;
    // Read only from version 2 on.
    gmo.MatchOptions = c.version == 1 ? MQMO_NONE : c.matchOptions;
    // 16 bytes hold any of the messages, so no case truncates.
    char buffer[16];
    MQLONG length = 0;
    Outcome outcome;
    MQGET(hconn_, hobj_, &md, &gmo, sizeof buffer, buffer, &length, &outcome.compCode,
          &outcome.reason);
    if (c.expected.empty()) {
      EXPECT_EQ(outcome, failed(MQRC_NO_MSG_AVAILABLE));
    } else {
      ASSERT_EQ(outcome, kOk);
      EXPECT_EQ(std::string(buffer, length), c.expected);
    }
  }
}

TEST_F(MqiMessageTest, AWaitingGetTakesAMessageThatArrivesWhileItWaits) {
  using Clock = std::chrono::steady_clock;
  Clock::time_point start = Clock::now();
  // No message is there, so the waiting get gives up and fails.
  EXPECT_EQ(get(hobj_, MQGMO_WAIT, 8), failed(MQRC_NO_MSG_AVAILABLE));

  MQGMO gmo = MQGMO_DEFAULT;
  gmo.Options = MQGMO_WAIT;
  gmo.WaitInterval = 150;
  MQMD md = MQMD_DEFAULT;
  char buffer[16];
  MQLONG length = 0;
  Outcome outcome;
  MQGET(hconn_, hobj_, &md, &gmo, sizeof buffer, buffer, &length, &outcome.compCode,
        &outcome.reason);
  EXPECT_EQ(outcome, failed(MQRC_NO_MSG_AVAILABLE));
  // Elapsed time is measured from before the first get, so it must be at least the 150 ms
  // interval.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(150));

  // Another process puts while this one waits (for longer than any test
  // runs, so that a get that does not wait fails rather than hangs).
  std::thread putter([] {
    // Sleeps 100 ms so the put lands while the get below is already waiting.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    runLqm({"put", "Q", "--correl-id", "LATE", "--data", "arrived"});
  });
  gmo.WaitInterval = 600000;
  MQGET(hconn_, hobj_, &md, &gmo, sizeof buffer, buffer, &length, &outcome.compCode,
        &outcome.reason);
  // Joined after the get returns, so the put must have woken the waiting get.
  putter.join();
  EXPECT_EQ(outcome, kOk);
  EXPECT_EQ(std::string(buffer, length), "arrived");

  // -2 is neither a non-negative interval nor MQWI_UNLIMITED (-1), so the get is refused.
  gmo.WaitInterval = -2;
  MQGET(hconn_, hobj_, &md, &gmo, sizeof buffer, buffer, &length, &outcome.compCode,
        &outcome.reason);
  EXPECT_EQ(outcome, failed(MQRC_WAIT_INTERVAL_ERROR));
}

// "short" (5 bytes), then "a longer one" (12 bytes), then "last".
class MqiTruncationTest : public MqiMessageTest {
 protected:
  void SetUp() override {
    MqiMessageTest::SetUp();
    // Queue contents after setup, in order: "short", "a longer one", "last".
    for (const char* data : {"short", "a longer one", "last"}) ASSERT_EQ(put(hobj_, data), kOk);
  }
};

TEST_F(MqiTruncationTest, ALongMessageIsRefusedWithItsLengthAndLeftWhereItWas) {
  std::string data;
  MQLONG length = 0;
  MQMD md = MQMD_DEFAULT;
  // Browses "short", which fits in 8 bytes, so the cursor stands on it.
  ASSERT_EQ(get(hobj_, MQGMO_BROWSE_FIRST, 8, &data), kOk);
  // The browse cursor stays on "short": the same call with a large enough
  // buffer returns the long message.
  EXPECT_EQ(get(hobj_, MQGMO_BROWSE_NEXT, 4, &data, &length, &md),
            warning(MQRC_TRUNCATED_MSG_FAILED));
  // The first 4 of the 12 bytes come back, and the returned length is the full size needed for a
  // retry.
  EXPECT_EQ(data, "a lo");
  EXPECT_EQ(length, 12);
  EXPECT_EQ(field(md.Format), MQFMT_STRING);
  // Retrying with exactly 12 bytes succeeds, so the refused browse had not moved the cursor.
  EXPECT_EQ(get(hobj_, MQGMO_BROWSE_NEXT, length, &data), kOk);
  EXPECT_EQ(data, "a longer one");

  // A destructive get removes nothing.
  ASSERT_EQ(get(hobj_, MQGMO_NO_WAIT, 8, &data), kOk);
  // After "short" is taken, a zero-length buffer refuses "a longer one" but still reports its 12
  // bytes.
  EXPECT_EQ(get(hobj_, MQGMO_NO_WAIT, 0, &data, &length), warning(MQRC_TRUNCATED_MSG_FAILED));
  EXPECT_EQ(length, 12);
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"a longer one", "last"}));
}

TEST_F(MqiTruncationTest, AnAcceptedTruncationTakesTheMessageAndMovesTheCursor) {
  std::string data;
  MQLONG length = 0;
  // No browse has run yet, so there is no cursor position.
  EXPECT_EQ(get(hobj_, MQGMO_BROWSE_MSG_UNDER_CURSOR, 64), failed(MQRC_NO_MSG_UNDER_CURSOR));
  ASSERT_EQ(get(hobj_, MQGMO_BROWSE_FIRST, 8), kOk);
  // Accepting truncation moves the cursor onto "a longer one" and returns only 4 bytes.
  EXPECT_EQ(get(hobj_, MQGMO_BROWSE_NEXT | MQGMO_ACCEPT_TRUNCATED_MSG, 4, &data, &length),
            warning(MQRC_TRUNCATED_MSG_ACCEPTED));
  EXPECT_EQ(data, "a lo");
  EXPECT_EQ(length, 12);
  // The message under the cursor, whole, without moving the cursor.
  EXPECT_EQ(get(hobj_, MQGMO_BROWSE_MSG_UNDER_CURSOR, 64, &data), kOk);
  EXPECT_EQ(data, "a longer one");
  // The refused 2-byte browse leaves the cursor on "a longer one", so the next browse finds
  // "last".
  EXPECT_EQ(get(hobj_, MQGMO_BROWSE_MSG_UNDER_CURSOR, 2, &data, &length),
            warning(MQRC_TRUNCATED_MSG_FAILED));
  EXPECT_EQ(get(hobj_, MQGMO_BROWSE_NEXT, 64, &data), kOk);
  EXPECT_EQ(data, "last");

  ASSERT_EQ(get(hobj_, MQGMO_NO_WAIT, 8), kOk);
  // A destructive get that accepts truncation removes "a longer one" and drops its remaining 8
  // bytes.
  EXPECT_EQ(get(hobj_, MQGMO_ACCEPT_TRUNCATED_MSG, 4, &data, &length),
            warning(MQRC_TRUNCATED_MSG_ACCEPTED));
  EXPECT_EQ(committedData("Q"), std::vector<std::string>{"last"});
  // The message under the cursor is gone.
  EXPECT_EQ(get(hobj_, MQGMO_BROWSE_FIRST, 64), kOk);
  EXPECT_EQ(get(hobj_, MQGMO_NO_WAIT, 64), kOk);
  EXPECT_EQ(get(hobj_, MQGMO_BROWSE_MSG_UNDER_CURSOR, 64), failed(MQRC_NO_MSG_UNDER_CURSOR));
}

// A get of the message under the browse cursor takes that message, not the
// first one; the cursor stays where it was, so a browse goes on after it.
TEST_F(MqiTruncationTest, AGetUnderTheCursorTakesTheMessageTheCursorStandsOn) {
  std::string data;
  EXPECT_EQ(get(hobj_, MQGMO_MSG_UNDER_CURSOR, 64), failed(MQRC_NO_MSG_UNDER_CURSOR));
  ASSERT_EQ(get(hobj_, MQGMO_BROWSE_FIRST, 64), kOk);
  ASSERT_EQ(get(hobj_, MQGMO_BROWSE_NEXT, 64, &data), kOk);
  ASSERT_EQ(data, "a longer one");
  // The buffer is too short, so the message stays and the cursor stays on it.
  EXPECT_EQ(get(hobj_, MQGMO_MSG_UNDER_CURSOR, 4), warning(MQRC_TRUNCATED_MSG_FAILED));
  EXPECT_EQ(get(hobj_, MQGMO_MSG_UNDER_CURSOR | MQGMO_SYNCPOINT, 64, &data), kOk);
  EXPECT_EQ(data, "a longer one");
  Outcome backedOut;
  // Backing out the syncpoint get puts "a longer one" back, and the cursor still stands on it.
  MQBACK(hconn_, &backedOut.compCode, &backedOut.reason);
  ASSERT_EQ(backedOut, kOk);
  EXPECT_EQ(get(hobj_, MQGMO_MSG_UNDER_CURSOR, 64, &data), kOk);
  EXPECT_EQ(data, "a longer one");
  // The second get under the cursor removed it, so only "short" and "last" remain.
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"short", "last"}));
  EXPECT_EQ(get(hobj_, MQGMO_MSG_UNDER_CURSOR, 64), failed(MQRC_NO_MSG_UNDER_CURSOR));
  // Browsing continues after the removed message, reaching "last".
  EXPECT_EQ(get(hobj_, MQGMO_BROWSE_NEXT, 64, &data), kOk);
  EXPECT_EQ(data, "last");

  // The cursor is the browse's: a handle without browse has none.
  MQHOBJ input = open("Q", MQOO_INPUT_SHARED);
  // An input-only handle has no cursor, so this get is refused as not open for browse.
  EXPECT_EQ(get(input, MQGMO_MSG_UNDER_CURSOR, 64), failed(MQRC_NOT_OPEN_FOR_BROWSE));
  MQHOBJ browser = open("Q", MQOO_BROWSE);
  ASSERT_EQ(get(browser, MQGMO_BROWSE_FIRST, 64), kOk);
  // A browse-only handle has a cursor but cannot take messages.
  EXPECT_EQ(get(browser, MQGMO_MSG_UNDER_CURSOR, 64), failed(MQRC_NOT_OPEN_FOR_INPUT));
  EXPECT_EQ(get(hobj_, MQGMO_MSG_UNDER_CURSOR | MQGMO_BROWSE_NEXT, 64), failed(MQRC_OPTIONS_ERROR));
  // None of the refused gets removed anything.
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"short", "last"}));
}

TEST_F(MqiMessageTest, ConflictingGetOptionsAreRefused) {
  ASSERT_EQ(put(hobj_, "kept"), kOk);
  for (MQLONG options :
       {MQGMO_SYNCPOINT | MQGMO_NO_SYNCPOINT, MQGMO_BROWSE_FIRST | MQGMO_BROWSE_NEXT,
        MQGMO_BROWSE_NEXT | MQGMO_BROWSE_MSG_UNDER_CURSOR, MQGMO_BROWSE_FIRST | MQGMO_SYNCPOINT}) {
    SCOPED_TRACE(options);
    // Each pair asks for two things that cannot hold at once, and is refused with the message
    // kept.
    EXPECT_EQ(get(hobj_, options, 64), failed(MQRC_OPTIONS_ERROR));
  }
  EXPECT_EQ(committedData("Q"), std::vector<std::string>{"kept"});
}

TEST_F(MqiMessageTest, OptionsWithoutUseHereAreAcceptedAndIgnored) {
  ASSERT_EQ(put(hobj_, "one", "", MQPMO_FAIL_IF_QUIESCING | MQPMO_NO_SYNCPOINT), kOk);
  std::string data;
  // These options are accepted and change nothing in the result.
  EXPECT_EQ(get(hobj_, MQGMO_BROWSE_FIRST | MQGMO_CONVERT | MQGMO_FAIL_IF_QUIESCING, 8, &data),
            kOk);
  EXPECT_EQ(data, "one");
}

}  // namespace
}  // namespace lqm::test
