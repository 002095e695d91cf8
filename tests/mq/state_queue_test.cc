// The state-queue operations against a scripted queue manager: what a real
// queue manager does and lqm rarely shows.
#include "mq/state_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "base/x_exception.h"
#include "mq/state_queue_identity.h"
#include "scripted_queue_manager.h"
#include "state/keldrin_state_data.h"

namespace {

// Each test runs against a fresh script_ that is installed before the connection is made, with the
// state queue set up for channel CH1 and the model named KELDRIN.MODEL.QUEUE.
class StateQueueTest : public testing::Test {
 protected:
  StateQueueTest() {
    connection_.connectQueueManager("");
    setChannel("CH1");
  }

  // Derives the queue name and correlation ids from the channel, so a test can switch channels
  // while sharing one connection.
  void setChannel(const std::string& channel) {
    const StateQueueIdentity identity = stateQueueIdentity(channel);
    stateQueue_.setChannelName(channel);
    stateQueue_.setQueueName(identity.queueName);
    setStateQueueCorrelIds(stateQueue_, identity);
  }

  // One channel of a load: open, clear an existing queue, put, close.
  void loadChannel(bool clearAllMessages = true) {
    stateQueue_.setOpenMode(StateQueue::kOpenForLoad);
    if (stateQueue_.openStateQueue(record_.getMaxNumberOfInUseAttempts())) {
      stateQueue_.clearStateQueue(clearAllMessages);
    }
    stateQueue_.putBootstrapMessage(record_);
    stateQueue_.closeStateQueue();
  }

  // Returns the X_Exception text of a failing step, or a marker text when it does not throw; other
  // exception types propagate.
  std::string failureText(const std::function<void()>& step) {
    try {
      step();
    } catch (const X_Exception& exception) {
      return exception.text();
    }
    return "(no failure)";
  }

  // Counts exact matches in the call log, so option values and buffer lengths are part of the call
  // text.
  int count(const std::string& call) const {
    return static_cast<int>(std::count(script_.calls.begin(), script_.calls.end(), call));
  }

  // Members initialize in declaration order: script_ must be installed before connection_ calls
  // through the table and must outlive it, and connection_ must exist before stateQueue_ takes it.
  ScriptedQueueManager script_;
  QueueManagerConnection connection_{ScriptedQueueManager::functions()};
  StateQueue stateQueue_{connection_, "KELDRIN.MODEL.QUEUE"};
  KeldrinStateData record_;
};

TEST_F(StateQueueTest, QueueManagerNameComesFromTheInquiry) {
  EXPECT_EQ(connection_.queueManagerName(), "SCRIPTED.QM");
}

TEST_F(StateQueueTest, AQueueInUseAtTheFirstOpenAndFreeAtTheSecondIsCleared) {
  // Only the first state-queue open answers in use; the emptied deque then answers 0, so the
  // second open succeeds.
  script_.openReasons = {MQRC_OBJECT_IN_USE};
  script_.messages = {{"BCH1", "old"}, {"OTHER", "x"}};
  record_.setMaxNumberOfInUseAttempts(3);
  testing::internal::CaptureStdout();
  loadChannel();
  const std::string output = testing::internal::GetCapturedStdout();
  EXPECT_EQ(output,
            " \nKELDRIN.CH1 has been cleared of all messages\nKELDRIN.CH1 has been loaded \n");
  EXPECT_EQ(count("MQOPEN KELDRIN.CH1 20"), 2);
  EXPECT_TRUE(script_.messages.empty());
  ASSERT_EQ(script_.committed.size(), 1u);
  EXPECT_EQ(script_.committed[0].correlId, "BCH1");
}

TEST_F(StateQueueTest, InUseRetriesPauseAndEndWithTheAttemptsText) {
  // Five reasons against three attempts: with four opens expected, a fifth open would still find a
  // reason left, so the count shows the code stops by itself and not because the script ran out.
  script_.openReasons = {2042, 2042, 2042, 2042, 2042};
  record_.setMaxNumberOfInUseAttempts(3);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(failureText([&] { loadChannel(); }),
            "MQOpen for queue KELDRIN.CH1 returned MQRC_OBJECT_IN_USE for max attempts count of 3");
  // At least three pauses must separate the retries.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 3 * StateQueue::kInUsePause);
  EXPECT_EQ(count("MQOPEN KELDRIN.CH1 20"), 4);
}

// A failure after the clear's gets leaves nothing committed, and the
// connection backs the unit of work out before it disconnects.
TEST_F(StateQueueTest, AFailureInTheUnitOfWorkIsBackedOutBeforeTheDisconnect) {
  struct Case {
    const char* name;
    std::function<void(ScriptedQueueManager&)> script;
    const char* text;
  };
  const Case cases[] = {
      {"put fails after the gets", [](ScriptedQueueManager& s) { s.putReason = 2051; },
       "MQPut failed for queue KELDRIN.CH1 with reason MQRC_PUT_INHIBITED"},
      {"commit fails", [](ScriptedQueueManager& s) { s.commitReason = MQRC_BACKED_OUT; },
       "MQCommit for queue KELDRIN.CH1 failed with reason MQRC_BACKED_OUT"},
      {"connection broken in the clear", [](ScriptedQueueManager& s) { s.brokenAtGet = 2; },
       "MQGet for queue KELDRIN.CH1 failed with reason MQRC_CONNECTION_BROKEN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A script local to the case replaces script_ for its lifetime, so each case starts with fresh
    // counters and an empty log.
    ScriptedQueueManager script;
    script.messages = {{"BCH1", "old"}, {"VCH1", "counters"}, {"OTHER", "x"}};
    c.script(script);
    {
      // The block ends the connection before the log is read, because the backout and the
      // disconnect are expected from its destruction.
      QueueManagerConnection connection(ScriptedQueueManager::functions());
      connection.connectQueueManager("");
      StateQueue stateQueue(connection, "KELDRIN.MODEL.QUEUE");
      stateQueue.setQueueName("KELDRIN.CH1");
      stateQueue.setOpenMode(StateQueue::kOpenForLoad);
      testing::internal::CaptureStdout();
      const std::string text = failureText([&] {
        stateQueue.openStateQueue(0);
        stateQueue.clearStateQueue(true);
        stateQueue.putBootstrapMessage(record_);
      });
      testing::internal::GetCapturedStdout();
      EXPECT_EQ(text, c.text);
    }
    // The scripted commit copies staged puts only on success, so any failure before or at the
    // commit leaves committed empty.
    EXPECT_TRUE(script.committed.empty());
    ASSERT_GE(script.calls.size(), 2u);
    EXPECT_EQ(script.calls[script.calls.size() - 2], "MQBACK");
    EXPECT_EQ(script.calls.back(), "MQDISC");
  }
}

// A local queue where the model should be opens itself whatever the dynamic
// name: neither the load nor the display may take it for the new state queue.
TEST_F(StateQueueTest, AModelQueueThatOpensItselfIsClosedAtOnceAndNothingIsPut) {
  for (const int32_t mode : {StateQueue::kOpenForLoad, StateQueue::kOpenForDisplay}) {
    SCOPED_TRACE(mode);
    script_.calls.clear();
    // Reset every round, because the first round consumes openReasons. The state queue's first
    // open must answer unknown object name for the model to be opened, and a local model keeps its
    // own name in the open's answer.
    script_.modelIsLocalQueue = true;
    script_.openReasons = {MQRC_UNKNOWN_OBJECT_NAME};
    stateQueue_.setOpenMode(mode);
    testing::internal::CaptureStdout();
    const std::string text = failureText([&] { stateQueue_.openStateQueue(0); });
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(text,
              "Error - KELDRIN.MODEL.QUEUE is not a model queue: the open returned queue "
              "KELDRIN.MODEL.QUEUE");
    ASSERT_FALSE(script_.calls.empty());
    EXPECT_EQ(script_.calls.back(), "MQCLOSE");
    EXPECT_EQ(count("MQOPEN KELDRIN.MODEL.QUEUE 20"), 1);
  }
}

TEST_F(StateQueueTest, AMessageLongerThanTheFirstBufferIsReadWholeAndCleared) {
  const std::string large(10000, 'x');
  // 10000 and 10001 bytes, both beyond the first buffer.
  script_.messages = {{"BCH1", large}, {"VCH1", large + "y"}};
  stateQueue_.setOpenMode(StateQueue::kOpenForDisplay);
  ASSERT_TRUE(stateQueue_.openStateQueue(0));
  MqMessage message;
  ASSERT_TRUE(stateQueue_.browseNextMessage(stateQueue_.getBootstrapCorrelId(), message,
                                            BrowseFrom::kStart));
  EXPECT_EQ(message.data, large);
  ASSERT_TRUE(stateQueue_.browseNextMessage(stateQueue_.getVolatileCorrelId(), message,
                                            BrowseFrom::kStart));
  EXPECT_EQ(message.data, large + "y");
  // The buffer grows to each message's length and stays grown.
  EXPECT_EQ(count("MQGET 4096"), 1);
  EXPECT_EQ(count("MQGET 10000"), 2);
  EXPECT_EQ(count("MQGET 10001"), 1);
  stateQueue_.closeStateQueue();

  testing::internal::CaptureStdout();
  // The load's destructive gets must remove both long messages. The bootstrap put goes to
  // committed, not messages, so an empty queue shows that nothing was left behind.
  loadChannel(false);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(script_.messages.empty());
}

// A name longer than the interface's 48-character field is never cut to
// another queue's name.
TEST_F(StateQueueTest, ANameTooLongForTheInterfaceNamesNoQueue) {
  const std::string longName(49, 'Q');
  stateQueue_.setQueueName(longName);
  stateQueue_.setOpenMode(StateQueue::kOpenForDisplay);
  EXPECT_EQ(failureText([&] { stateQueue_.openStateQueue(0); }),
            "MQOpen for model queue KELDRIN.MODEL.QUEUE failed with reason "
            "MQRC_DYNAMIC_Q_NAME_ERROR");
  // The failure must come before any open reaches the script.
  EXPECT_EQ(count("MQOPEN KELDRIN.MODEL.QUEUE 20"), 0);
  for (const std::string& call : script_.calls) EXPECT_EQ(call.find(longName), std::string::npos);
}

}  // namespace
