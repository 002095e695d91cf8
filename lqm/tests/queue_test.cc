/*
 * Tests of the queue interface: open, put, get and browse, close, inhibited queues, maximum depth,
 * and model queues that create dynamic local queues. Each test runs against a fresh data root from
 * DataRootTest, with queues defined and altered through lqm. QueueTest adds two browse helpers:
 * browseAll reads every message from the top of the queue, and browseNext moves one queue object's
 * browse cursor to the next message with a given correlation id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {
namespace {

class QueueTest : public DataRootTest {
 protected:
  // Every message left on the queue, in order, as "correl:data".
  std::vector<std::string> browseAll(Queue& queue) {
    std::vector<std::string> seen;
    Message message;
    GetMessageOptions gmo;
    // The first get starts from the top; after it succeeds, the options switch to BROWSE_NEXT.
    gmo.options = MQGMO_BROWSE_FIRST;
    // No matching, because each get writes the ids it returned back into the message, and those
    // ids would otherwise narrow the next browse.
    gmo.matchOptions = MQMO_NONE;
    while (queue.get(message, gmo)) {
      seen.push_back(text(message.correlationId()) + ":" + std::string(message.data()));
      gmo.options = MQGMO_BROWSE_NEXT;
    }
    // The loop ends on any failure, so the reason confirms that the queue ran out rather than that
    // an error occurred.
    EXPECT_EQ(queue.reasonCode(), MQRC_NO_MSG_AVAILABLE);
    return seen;
  }

  // Browses the next message with the correlation id, as the display does.
  bool browseNext(Queue& queue, Message& message, const std::string& correl,
                  int32_t options = MQGMO_BROWSE_NEXT) {
    GetMessageOptions gmo;
    gmo.options = options;
    gmo.matchOptions = MQMO_MATCH_CORREL_ID;
    // Set anew on each call, because the previous get overwrote the message's correlation id.
    message.setCorrelationId(correlId(correl));
    return queue.get(message, gmo);
  }
};

TEST_F(QueueTest, OpenOfAnUnknownOrInvalidNameGivesUnknownObject) {
  // An empty name, one with a blank, and a path all give the same reason as a name that simply
  // does not exist.
  for (const char* name : {"NOSUCH", "", "bad name", "../../etc"}) {
    Session session;
    EXPECT_FALSE(session.open(name, MQOO_BROWSE));
    EXPECT_EQ(session.queue.reasonCode(), MQRC_UNKNOWN_OBJECT_NAME) << name;
  }
}

TEST_F(QueueTest, PutThenGetReturnsTheDescriptorAndDataInQueueOrder) {
  defineQueue("Q");
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT));
  Message sent;
  sent.setFormat(MQFMT_STRING);
  sent.setCorrelationId(correlId("BCHANNEL"));
  sent.setPersistence(MQPER_PERSISTENT);
  // Eleven bytes with an embedded NUL, to show that the data is not cut short at the NUL.
  std::string data("first\0bytes", 11);
  sent.setData(data.data(), data.size());
  PutMessageOptions pmo;
  ASSERT_TRUE(session.queue.put(sent, pmo));
  EXPECT_NE(sent.messageId(), MessageId{});  // the put hands back the generated id
  // Persistence comes from the queue's default here; the second get finds it non-persistent.
  ASSERT_EQ(put(session.queue, "VCHANNEL", "second", MQPMO_NONE, MQPER_PERSISTENCE_AS_Q_DEF), 0);

  // A get overwrites every field of the message object it is given.
  Message got;
  // Stale values that the get has to replace.
  got.setFormat("OTHER");
  got.setData("stale", 5);
  GetMessageOptions gmo;
  // Default options take the oldest message first, which is the first one put.
  ASSERT_TRUE(session.queue.get(got, gmo));
  // The format comes back blank-padded to eight characters.
  EXPECT_EQ(got.format(), "MQSTR   ");
  EXPECT_EQ(text(got.correlationId()), "BCHANNEL");
  EXPECT_EQ(got.messageId(), sent.messageId());
  EXPECT_EQ(got.persistence(), MQPER_PERSISTENT);
  EXPECT_EQ(got.data(), data);

  // The ids of the last get are now the match values; zero them to take any.
  got.setCorrelationId({});
  got.setMessageId({});
  ASSERT_TRUE(session.queue.get(got, gmo));
  EXPECT_EQ(text(got.correlationId()), "VCHANNEL");
  EXPECT_EQ(got.persistence(), MQPER_NOT_PERSISTENT);
  got.setCorrelationId({});
  got.setMessageId({});
  // Only two messages were put, so a third get finds none.
  EXPECT_FALSE(session.queue.get(got, gmo));
  EXPECT_EQ(session.queue.reasonCode(), MQRC_NO_MSG_AVAILABLE);
}

TEST_F(QueueTest, GetMatchesCorrelationIdAndMessageId) {
  defineQueue("Q");
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_SHARED | MQOO_OUTPUT | MQOO_BROWSE));
  // Each message's data equals its correlation id, so the queue holds A, B, A and C in that order.
  for (const char* correl : {"A", "B", "A", "C"}) ASSERT_EQ(put(session.queue, correl, correl), 0);
  Message third;
  ASSERT_TRUE(browseNext(session.queue, third, "A"));
  // The second match for A is the third message, whose id is kept for the get by message id below.
  ASSERT_TRUE(browseNext(session.queue, third, "A"));  // the second A
  MessageId thirdId = third.messageId();

  // Clear with match option 2, as the load's "-s" clear does.
  Message message;
  GetMessageOptions byCorrel;
  byCorrel.matchOptions = MQMO_MATCH_CORREL_ID;
  message.setCorrelationId(correlId("B"));
  ASSERT_TRUE(session.queue.get(message, byCorrel));
  // Only one message has correlation id B, so a second get for it finds nothing.
  EXPECT_FALSE(session.queue.get(message, byCorrel));
  EXPECT_EQ(session.queue.reasonCode(), MQRC_NO_MSG_AVAILABLE);

  GetMessageOptions byMsgId;
  byMsgId.matchOptions = MQMO_MATCH_MSG_ID;
  message.setMessageId(thirdId);
  // Removes the second A, which leaves the first A and C.
  ASSERT_TRUE(session.queue.get(message, byMsgId));
  EXPECT_EQ(message.messageId(), thirdId);
  EXPECT_EQ(browseAll(session.queue), (std::vector<std::string>{"A:A", "C:C"}));

  // Match option 0 (the load's full clear) takes everything whatever the ids.
  GetMessageOptions any;
  any.matchOptions = MQMO_NONE;
  int taken = 0;
  while (session.queue.get(message, any)) ++taken;
  // The two messages left after the gets above.
  EXPECT_EQ(taken, 2);
  EXPECT_EQ(session.queue.reasonCode(), MQRC_NO_MSG_AVAILABLE);
}

TEST_F(QueueTest, BrowseByCorrelationIdWalksInOrderWithACursorPerObject) {
  defineQueue("Q");
  Session writer;
  ASSERT_TRUE(writer.open("Q", MQOO_OUTPUT));
  // Each entry is "correl:data", split into a one-letter correlation id and the data after the
  // colon.
  for (const char* entry : {"B:b1", "V:v1", "X:x1", "B:b2", "V:v2"}) {
    std::string s = entry;
    ASSERT_EQ(put(writer.queue, s.substr(0, 1), s.substr(2)), 0);
  }
  Session display;
  ASSERT_TRUE(display.open("Q", MQOO_BROWSE));
  Queue second;
  // A second queue object on the same connection, with a browse cursor of its own.
  ASSERT_TRUE(openQueue(second, display.manager, "Q", MQOO_BROWSE));

  Message message;
  ASSERT_TRUE(browseNext(display.queue, message, "B"));
  EXPECT_EQ(message.data(), "b1");
  // Another object has its own cursor.
  ASSERT_TRUE(browseNext(second, message, "V"));
  EXPECT_EQ(message.data(), "v1");
  ASSERT_TRUE(browseNext(display.queue, message, "B"));
  EXPECT_EQ(message.data(), "b2");
  // A browse that finds nothing leaves the cursor where it was...
  EXPECT_FALSE(browseNext(display.queue, message, "B"));
  EXPECT_EQ(display.queue.reasonCode(), MQRC_NO_MSG_AVAILABLE);
  // A failed search for an id that matches nothing does not move the cursor either.
  EXPECT_FALSE(browseNext(display.queue, message, "NONE"));
  // ...so the search for V continues after b2, the last message found.
  ASSERT_TRUE(browseNext(display.queue, message, "V"));
  EXPECT_EQ(message.data(), "v2");
  EXPECT_FALSE(browseNext(display.queue, message, "V"));
  // BROWSE_FIRST starts again from the top.
  ASSERT_TRUE(browseNext(display.queue, message, "V", MQGMO_BROWSE_FIRST));
  EXPECT_EQ(message.data(), "v1");
  // The display's BROWSE_FIRST did not touch this object's cursor, which was still at v1.
  ASSERT_TRUE(browseNext(second, message, "V"));
  EXPECT_EQ(message.data(), "v2");

  // Browsing removed nothing; a message put later is found after the cursor.
  ASSERT_EQ(put(writer.queue, "V", "v3"), 0);
  ASSERT_TRUE(browseNext(second, message, "V"));
  EXPECT_EQ(message.data(), "v3");
  // Five messages were put before, plus v3: six.
  EXPECT_EQ(browseAll(display.queue).size(), 6u);
}

TEST_F(QueueTest, OperationsNeedTheMatchingOpenOption) {
  defineQueue("Q");
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_BROWSE));
  // A browse-only open refuses put with a reason that names the missing option.
  EXPECT_EQ(put(session.queue, "C", "x"), MQRC_NOT_OPEN_FOR_OUTPUT);
  Message message;
  GetMessageOptions get;
  EXPECT_FALSE(session.queue.get(message, get));
  EXPECT_EQ(session.queue.reasonCode(), MQRC_NOT_OPEN_FOR_INPUT);

  ASSERT_TRUE(session.queue.close());
  ASSERT_TRUE(session.queue.close());  // closing a closed queue succeeds
  // The same object is reopened with output only, so a browse now fails for want of the browse
  // option.
  session.queue.setOpenOptions(MQOO_OUTPUT);
  ASSERT_TRUE(session.queue.open());
  GetMessageOptions browse;
  browse.options = MQGMO_BROWSE_FIRST;
  EXPECT_FALSE(session.queue.get(message, browse));
  EXPECT_EQ(session.queue.reasonCode(), MQRC_NOT_OPEN_FOR_BROWSE);
}

TEST_F(QueueTest, InhibitedQueuesAndMaxDepth) {
  defineQueue("Q", {"--max-depth", "2"});
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_SHARED | MQOO_OUTPUT | MQOO_BROWSE));
  ASSERT_EQ(put(session.queue, "C", "1"), 0);
  ASSERT_EQ(put(session.queue, "C", "2"), 0);
  // Two messages fill a queue with a maximum depth of 2.
  EXPECT_EQ(put(session.queue, "C", "3"), MQRC_Q_FULL);

  // Attributes changed while the queue is open apply to the next call.
  ASSERT_EQ(runLqm({"alter", "Q", "--get-inhibited", "--put-inhibited", "--max-depth", "9"}).status,
            0);
  EXPECT_EQ(put(session.queue, "C", "3"), MQRC_PUT_INHIBITED);
  Message message;
  GetMessageOptions get;
  EXPECT_FALSE(session.queue.get(message, get));
  EXPECT_EQ(session.queue.reasonCode(), MQRC_GET_INHIBITED);
  GetMessageOptions browse;
  browse.options = MQGMO_BROWSE_FIRST;
  EXPECT_FALSE(session.queue.get(message, browse));
  // Get-inhibited blocks browsing as well as destructive gets.
  EXPECT_EQ(session.queue.reasonCode(), MQRC_GET_INHIBITED);

  ASSERT_EQ(runLqm({"alter", "Q", "--get-enabled", "--put-enabled"}).status, 0);
  // Once enabled again, the third message fits under the new maximum of 9.
  EXPECT_EQ(put(session.queue, "C", "3"), 0);
  EXPECT_TRUE(session.queue.get(message, get));
}

TEST_F(QueueTest, ModelQueueWithDynamicNameCreatesThatLocalQueue) {
  // The model's attributes, which the dynamic queue should copy: depth 1, message length 64, and
  // gets inhibited.
  defineQueue("MODEL",
              {"--model", "--max-depth", "1", "--max-msg-length", "64", "--get-inhibited"});
  Session load;
  // The third argument is the dynamic name given to the queue created from the model.
  ASSERT_TRUE(load.open("MODEL", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT, "KELDRIN.CH1"))
      << load.queue.reasonCode();
  // Opened: it is the new queue that is held and written.
  ASSERT_EQ(put(load.queue, "B", "boot"), 0);
  EXPECT_EQ(put(load.queue, "B", "more"), MQRC_Q_FULL);  // the model's max depth
  CommandResult queues = runLqm({"queues", "--json"});
  // The new queue is local and permanent-dynamic, holds the one message, and carries the model's
  // limits and inhibit flags.
  EXPECT_NE(queues.out.find(R"({"name":"KELDRIN.CH1","type":"local",)"
                            R"("definitionType":"permanent-dynamic","depth":1,"maxDepth":1,)"
                            R"("maxMsgLength":64,"putInhibited":false,"getInhibited":true})"),
            std::string::npos)
      << queues.out;
  EXPECT_EQ(load.queue.resolvedName(), "KELDRIN.CH1");
  Session other;
  // The load opened the new queue exclusively, so a second exclusive open is refused.
  EXPECT_FALSE(other.open("KELDRIN.CH1", MQOO_INPUT_EXCLUSIVE));
  EXPECT_EQ(other.queue.reasonCode(), MQRC_OBJECT_IN_USE);

  struct Case {
    std::string dynamicName;
    int32_t reason;
  };
  // Names of existing queues, including the model itself, already exist; the rest are malformed.
  // They are too long (49), empty, contain a blank, have a star that is not last, or have a
  // 48-character prefix that leaves the star no room.
  const Case cases[] = {
      {"KELDRIN.CH1", MQRC_OBJECT_ALREADY_EXISTS},
      {"MODEL", MQRC_OBJECT_ALREADY_EXISTS},
      {"bad name", MQRC_DYNAMIC_Q_NAME_ERROR},
      {std::string(49, 'Q'), MQRC_DYNAMIC_Q_NAME_ERROR},
      {"", MQRC_DYNAMIC_Q_NAME_ERROR},
      {"bad name*", MQRC_DYNAMIC_Q_NAME_ERROR},
      {"A*B", MQRC_DYNAMIC_Q_NAME_ERROR},
      {std::string(48, 'Q') + "*", MQRC_DYNAMIC_Q_NAME_ERROR},
  };
  for (const Case& c : cases) {
    Session session;
    EXPECT_FALSE(session.open("MODEL", MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT, c.dynamicName));
    EXPECT_EQ(session.queue.reasonCode(), c.reason) << c.dynamicName;
    // A failed open leaves no resolved name behind.
    EXPECT_EQ(session.queue.resolvedName(), "");
  }
}

TEST_F(QueueTest, ADynamicNameEndingInAStarIsCompletedToANewQueue) {
  defineQueue("MODEL", {"--model"});
  // An ordinary prefix, an empty prefix, and a 47-character prefix that leaves a single character
  // to fill in.
  for (const std::string& prefix : {std::string("TEMP."), std::string(), std::string(47, 'P')}) {
    std::vector<std::string> names;
    // Two opens with the same prefix must produce two different queues.
    for (int i = 0; i < 2; ++i) {
      Session session;
      ASSERT_TRUE(session.open("MODEL", MQOO_OUTPUT, prefix + "*")) << session.queue.reasonCode();
      std::string name = session.queue.resolvedName();
      // A completed name is always padded out to the full 48 characters.
      EXPECT_EQ(name.size(), 48u) << name;
      EXPECT_EQ(name.substr(0, prefix.size()), prefix);
      // Each queue's data is its own name, so each browse below shows that the message sits in the
      // queue named.
      EXPECT_EQ(put(session.queue, "C", name), 0);
      names.push_back(name);
    }
    EXPECT_NE(names[0], names[1]);
    for (const std::string& name : names) {
      CommandResult browsed = runLqm({"browse", name, "--json"});
      EXPECT_EQ(browsed.status, 0) << browsed.err;
      EXPECT_NE(browsed.out.find("\"data\":\"" + name + "\""), std::string::npos) << browsed.out;
    }
  }
}

}  // namespace
}  // namespace lqm::test
