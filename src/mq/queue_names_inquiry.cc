/*
 * Lists queue names with a command-format request. It opens a dynamic reply queue from the default
 * model, puts an Inquire Queue Names request naming that queue on the command queue, then gets the
 * replies that carry the request's message identifier until the one marked last. Each reply is
 * decoded and checked before its names are gathered, and the names are sorted at the end. Every
 * failure, silence included, raises through raiseCheckFailure.
 */
#include "mq/queue_names_inquiry.h"

#include <algorithm>
#include <optional>

#include "base/x_exception.h"
#include "mq/mq_queue.h"
#include "mq/pcf_message.h"
#include "mq/reason_text.h"
#include "mqi/mqi.h"

namespace {

// The reply queue's name: a prefix that says whose it is, the rest chosen by
// the queue manager.
constexpr const char* kReplyQueueName = "KELDRIN.REPLY.*";

// The name is asked of the connection, so the text shows the real queue manager even when the
// default one was connected.
[[noreturn]] void raiseUnanswered(QueueManagerConnection& connection, std::chrono::seconds wait) {
  raiseCheckFailure("no answer from the command server of queue manager " +
                    connection.queueManagerName() + " within " + std::to_string(wait.count()) +
                    " seconds: is its command server running?");
}

void openReplyQueue(MqQueue& replies) {
  replies.setName(MQ_DEFAULT_MODEL_QUEUE);
  replies.setDynamicQueueName(kReplyQueueName);
  // The queue manager fills the asterisk of the dynamic name; exclusive input keeps any other
  // handle from opening it for input.
  replies.setOpenOptions(MQOO_INPUT_EXCLUSIVE | MQOO_FAIL_IF_QUIESCING);
  if (!replies.open()) {
    raiseCheckFailure(std::string("MQOpen for model queue ") + MQ_DEFAULT_MODEL_QUEUE +
                      " failed with reason " + reasonText(replies.reasonCode()));
  }
}

// Puts the request; its message identifier is what the replies carry as
// their correlation identifier.
MessageId putRequest(QueueManagerConnection& connection, const PcfMessage& request,
                     const std::string& replyQueue) {
  MqQueue commands(connection);
  commands.setName(MQ_ADMIN_COMMAND_QUEUE);
  commands.setOpenOptions(MQOO_OUTPUT | MQOO_FAIL_IF_QUIESCING);
  MqMessage message;
  message.format = MQFMT_ADMIN;
  message.messageType = MQMT_REQUEST;
  message.replyToQueue = replyQueue;
  message.persistence = MQPER_NOT_PERSISTENT;
  message.data = encodePcf(request);
  MqPutOptions options;
  // The put generates a new message identifier into message.msgId; outside syncpoint the request
  // reaches the command server without a commit.
  options.options = MQPMO_NO_SYNCPOINT | MQPMO_NEW_MSG_ID | MQPMO_FAIL_IF_QUIESCING;
  if (!commands.open() || !commands.put(message, options)) {
    raiseCheckFailure(std::string("MQPut failed for queue ") + MQ_ADMIN_COMMAND_QUEUE +
                      " with reason " + reasonText(commands.reasonCode()));
  }
  return message.msgId;
}

}  // namespace

std::vector<std::string> inquireQueueNames(QueueManagerConnection& connection,
                                           const std::string& genericName, int32_t queueType,
                                           std::chrono::seconds wait) {
  MqQueue replies(connection);
  openReplyQueue(replies);
  PcfMessage request;
  request.command = MQCMD_INQUIRE_Q_NAMES;
  request.addString(MQCA_Q_NAME, genericName);
  request.addInteger(MQIA_Q_TYPE, queueType);
  // openedName is the generated name, the one the command server replies to.
  const MessageId requestId = putRequest(connection, request, replies.openedName());

  std::vector<std::string> names;
  MqGetOptions options;
  options.options = MQGMO_WAIT | MQGMO_NO_SYNCPOINT | MQGMO_FAIL_IF_QUIESCING;
  options.matchOptions = MQMO_MATCH_CORREL_ID;
  // A 30-second wait gives an interval of 30000 milliseconds.
  options.waitInterval =
      static_cast<int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count());
  for (;;) {
    MqMessage reply;
    reply.correlId = requestId;
    if (!replies.get(reply, options)) {
      // The wait applies to each get, so a server that sends some replies and then stops also ends
      // here.
      if (replies.reasonCode() == MQRC_NO_MSG_AVAILABLE) raiseUnanswered(connection, wait);
      raiseCheckFailure("MQGet for queue " + replies.openedName() + " failed with reason " +
                        reasonText(replies.reasonCode()));
    }
    const std::optional<PcfMessage> answer = decodePcf(reply.data);
    if (!answer || answer->type != MQCFT_RESPONSE) {
      raiseCheckFailure("the command server's reply is not a command-format response");
    }
    if (answer->compCode != MQCC_OK) {
      raiseCheckFailure("the command server refused Inquire Queue Names with reason " +
                        reasonText(answer->reason));
    }
    if (const PcfParameter* found = answer->find(MQCACF_Q_NAMES)) {
      for (const std::string& name : found->strings) {
        // The reply queue's KELDRIN.REPLY. name matches a generic name such as KELDRIN.*, so it is
        // left out.
        if (name != replies.openedName()) names.push_back(name);
      }
    }
    // A response may span several messages; only the one with MQCFC_LAST ends the loop.
    if (answer->control == MQCFC_LAST) break;
  }
  std::sort(names.begin(), names.end());
  return names;
}
