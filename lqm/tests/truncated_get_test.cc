#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {
namespace {

// A queue holding "short" (5 bytes) then "a longer one" (12 bytes).
class TruncatedGetTest : public DataRootTest {
 protected:
  void SetUp() override {
    DataRootTest::SetUp();
    defineQueue("Q");
    ASSERT_TRUE(session_.open("Q", MQOO_INPUT_SHARED | MQOO_BROWSE | MQOO_OUTPUT));
    ASSERT_EQ(put(session_.queue, "S", "short"), 0);
    ASSERT_EQ(put(session_.queue, "L", "a longer one"), 0);
  }

  // The reason of one get with these options and buffer; the data received.
  int32_t get(int32_t options, int64_t buffer, std::string* data = nullptr) {
    Message message;
    GetMessageOptions gmo;
    gmo.options = options;
    gmo.matchOptions = MQMO_NONE;
    gmo.bufferLength = buffer;
    session_.queue.get(message, gmo);
    if (data != nullptr) *data = message.data();
    return session_.queue.reasonCode();
  }

  Session session_;
};

TEST_F(TruncatedGetTest, ALongMessageIsRefusedWholeOrTakenWithAWarning) {
  struct Case {
    const char* what;
    int32_t options;
    int64_t buffer;
    int32_t reason;
    std::vector<std::string> left;
  };
  const std::vector<std::string> both = {"short", "a longer one"};
  const Case cases[] = {
      {"fits exactly", MQGMO_NO_WAIT, 5, MQRC_NONE, {"a longer one"}},
      {"no limit", MQGMO_NO_WAIT, -1, MQRC_NONE, {"a longer one"}},
      {"refused", MQGMO_NO_WAIT, 4, MQRC_TRUNCATED_MSG_FAILED, both},
      {"refused in a unit of work", MQGMO_SYNCPOINT, 0, MQRC_TRUNCATED_MSG_FAILED, both},
      {"accepted", MQGMO_ACCEPT_TRUNCATED_MSG, 4, MQRC_TRUNCATED_MSG_ACCEPTED, {"a longer one"}},
      // Taken: gone for every other reader until the backout below.
      {"accepted in a unit of work",
       MQGMO_ACCEPT_TRUNCATED_MSG | MQGMO_SYNCPOINT,
       0,
       MQRC_TRUNCATED_MSG_ACCEPTED,
       {"a longer one"}},
  };
  for (const Case& c : cases) {
    std::string data;
    EXPECT_EQ(get(c.options, c.buffer, &data), c.reason) << c.what;
    EXPECT_EQ(data, "short") << c.what;  // the whole message, whatever the buffer
    EXPECT_EQ(committedData("Q"), c.left) << c.what;
    ASSERT_TRUE(session_.manager.backout());
    while (get(MQGMO_NO_WAIT, -1) == MQRC_NONE) {
    }
    ASSERT_EQ(put(session_.queue, "S", "short"), 0);
    ASSERT_EQ(put(session_.queue, "L", "a longer one"), 0);
  }
}

TEST_F(TruncatedGetTest, ARefusedBrowseLeavesTheCursorAndAnAcceptedOneMovesIt) {
  std::string data;
  // Refused at the first message: the same call with a larger buffer returns it.
  EXPECT_EQ(get(MQGMO_BROWSE_FIRST, 2, &data), MQRC_TRUNCATED_MSG_FAILED);
  EXPECT_EQ(get(MQGMO_BROWSE_MSG_UNDER_CURSOR, -1), MQRC_NO_MSG_UNDER_CURSOR);
  EXPECT_EQ(get(MQGMO_BROWSE_FIRST, 5, &data), MQRC_NONE);
  EXPECT_EQ(data, "short");
  // Refused at the next: the cursor stays on the first.
  EXPECT_EQ(get(MQGMO_BROWSE_NEXT, 5, &data), MQRC_TRUNCATED_MSG_FAILED);
  EXPECT_EQ(data, "a longer one");
  EXPECT_EQ(get(MQGMO_BROWSE_MSG_UNDER_CURSOR, 5, &data), MQRC_NONE);
  EXPECT_EQ(data, "short");
  // Accepted cut: the cursor moves to it, and a look under the cursor with
  // room enough returns it whole, without moving on.
  EXPECT_EQ(get(MQGMO_BROWSE_NEXT | MQGMO_ACCEPT_TRUNCATED_MSG, 5), MQRC_TRUNCATED_MSG_ACCEPTED);
  EXPECT_EQ(get(MQGMO_BROWSE_MSG_UNDER_CURSOR, 5), MQRC_TRUNCATED_MSG_FAILED);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(get(MQGMO_BROWSE_MSG_UNDER_CURSOR, 12, &data), MQRC_NONE);
    EXPECT_EQ(data, "a longer one");
  }
  EXPECT_EQ(get(MQGMO_BROWSE_NEXT, -1), MQRC_NO_MSG_AVAILABLE);
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"short", "a longer one"}));
}

TEST_F(TruncatedGetTest, UnderTheCursorNeedsABrowseOpenAndAMessageStillThere) {
  EXPECT_EQ(get(MQGMO_BROWSE_MSG_UNDER_CURSOR, -1), MQRC_NO_MSG_UNDER_CURSOR);
  ASSERT_EQ(get(MQGMO_BROWSE_FIRST, -1), MQRC_NONE);
  ASSERT_EQ(get(MQGMO_NO_WAIT, -1), MQRC_NONE);  // takes the browsed message
  EXPECT_EQ(get(MQGMO_BROWSE_MSG_UNDER_CURSOR, -1), MQRC_NO_MSG_UNDER_CURSOR);

  Session output;
  ASSERT_TRUE(output.open("Q", MQOO_OUTPUT | MQOO_INPUT_SHARED));
  EXPECT_EQ(getOne(output.queue, MQGMO_BROWSE_MSG_UNDER_CURSOR), MQRC_NOT_OPEN_FOR_BROWSE);
}

}  // namespace
}  // namespace lqm::test
