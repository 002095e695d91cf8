// The limits of a queue and of a unit of work, through the interface.
#include <cstring>
#include <string>
#include <vector>

#include "mqi_test_support.h"

namespace lqm::test {
namespace {

using MqiLimitsTest = MqiTest;

// One integer attribute of an object opened to inquire.
Outcome inquireInteger(MQHCONN hconn, MQHOBJ hobj, MQLONG selector, MQLONG* value) {
  Outcome outcome;
  MQINQ(hconn, hobj, 1, &selector, 1, value, 0, nullptr, &outcome.compCode, &outcome.reason);
  return outcome;
}

// A put longer than the queue's maximum message length fails at once, in a
// unit of work or not, so that no commit ever meets it.
TEST_F(MqiLimitsTest, APutLongerThanTheQueuesMaximumFailsAtOnce) {
  defineQueue("Q", {"--max-msg-length", "8"});
  connect();
  MQHOBJ hobj = open("Q", MQOO_OUTPUT | MQOO_INQUIRE);
  MQLONG length = -1;
  EXPECT_EQ(inquireInteger(hconn_, hobj, MQIA_MAX_MSG_LENGTH, &length), kOk);
  EXPECT_EQ(length, 8);
  for (MQLONG options : {MQPMO_SYNCPOINT, MQPMO_NO_SYNCPOINT}) {
    EXPECT_EQ(put(hobj, "12345678", "", options), kOk);
    EXPECT_EQ(put(hobj, "123456789", "", options), failed(MQRC_MSG_TOO_BIG_FOR_Q));
  }
  Outcome committed;
  MQCMIT(hconn_, &committed.compCode, &committed.reason);
  EXPECT_EQ(committed, kOk);
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"12345678", "12345678"}));

  ASSERT_EQ(runLqm({"alter", "Q", "--max-msg-length", "9"}).status, 0);
  EXPECT_EQ(put(hobj, "123456789"), kOk);
  EXPECT_EQ(inquireInteger(hconn_, hobj, MQIA_MAX_MSG_LENGTH, &length), kOk);
  EXPECT_EQ(length, 9);

  // A dynamic queue has its model's maximum.
  defineQueue("MODEL", {"--model", "--temporary", "--max-msg-length", "4"});
  MQOD od = MQOD_DEFAULT;
  std::strncpy(od.ObjectName, "MODEL", MQ_Q_NAME_LENGTH);
  std::strncpy(od.DynamicQName, "TEMP.*", MQ_Q_NAME_LENGTH);
  MQHOBJ dynamic = MQHO_UNUSABLE_HOBJ;
  Outcome opened;
  MQOPEN(hconn_, &od, MQOO_OUTPUT | MQOO_INQUIRE, &dynamic, &opened.compCode, &opened.reason);
  ASSERT_EQ(opened, kOk);
  EXPECT_EQ(inquireInteger(hconn_, dynamic, MQIA_MAX_MSG_LENGTH, &length), kOk);
  EXPECT_EQ(length, 4);
  EXPECT_EQ(put(dynamic, "1234", "", MQPMO_SYNCPOINT), kOk);
  EXPECT_EQ(put(dynamic, "12345", "", MQPMO_SYNCPOINT), failed(MQRC_MSG_TOO_BIG_FOR_Q));
}

TEST_F(MqiLimitsTest, TheQueueManagerAnswersItsLimitOfUncommittedMessages) {
  connect();
  MQOD od = MQOD_DEFAULT;
  od.ObjectType = MQOT_Q_MGR;
  MQHOBJ hobj = MQHO_UNUSABLE_HOBJ;
  Outcome opened;
  MQOPEN(hconn_, &od, MQOO_INQUIRE, &hobj, &opened.compCode, &opened.reason);
  ASSERT_EQ(opened, kOk);
  MQLONG limit = -1;
  EXPECT_EQ(inquireInteger(hconn_, hobj, MQIA_MAX_UNCOMMITTED_MSGS, &limit), kOk);
  EXPECT_EQ(limit, 10000);
  defineQueue("Q");
  MQHOBJ queue = open("Q", MQOO_INQUIRE);
  EXPECT_EQ(inquireInteger(hconn_, queue, MQIA_MAX_UNCOMMITTED_MSGS, &limit),
            failed(MQRC_SELECTOR_NOT_FOR_TYPE));
}

}  // namespace
}  // namespace lqm::test
