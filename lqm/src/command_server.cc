/*
 * Decodes an administration (PCF) request put to the command queue and puts the replies on the
 * request's reply queue, inside the caller's store transaction. answerCommand first checks that
 * the reply queue is a local queue that takes puts and has room; respond then checks the format,
 * header and command, reads a Query from the parameters and filters the store's queues with it.
 * That yields one names reply, one describing reply per queue, an empty reply, or one failure. The
 * replies are numbered, and the last one is marked last, before each is encoded and inserted.
 */
#include "command_server.h"

#include <optional>
#include <string>
#include <vector>

#include "mqi/mqi.h"
#include "name.h"
#include "pcf.h"
#include "queue_definition.h"

namespace lqm {
namespace {

using pcf::Parameter;

// A response header for `command`; compCode and reason are left as pcf::Message sets them.
pcf::Message reply(int32_t command) {
  pcf::Message message;
  message.type = MQCFT_RESPONSE;
  message.command = command;
  return message;
}

pcf::Message failure(int32_t command, int32_t reason) {
  pcf::Message message = reply(command);
  message.compCode = MQCC_FAILED;
  message.reason = reason;
  return message;
}

// What an inquiry asks for.
struct Query {
  std::string name;  // a generic name ends in '*'
  int32_t type = MQQT_ALL;
  std::vector<int32_t> attributes;  // none: all
};

bool knownQueueType(int32_t type) {
  // Local, model, alias, remote, cluster, all: lqm has the first two only.
  for (int32_t known : {1, 2, 3, 6, 7, MQQT_ALL}) {
    if (type == known) return true;
  }
  return false;
}

// 0, or the reason why the request's parameters do not make a query.
int32_t readQuery(const pcf::Message& request, Query* query) {
  // Each flag rejects a second parameter of its kind: a duplicate name or type gets its duplicate
  // reason, a second attribute list gets the id error.
  bool haveName = false;
  bool haveType = false;
  bool haveAttributes = false;
  for (const Parameter& parameter : request.parameters) {
    switch (parameter.type) {
      case MQCFT_STRING:
        // The queue name is the only string parameter accepted; any other string id fails the
        // whole request.
        if (parameter.id != MQCA_Q_NAME) return MQRCCF_CFST_PARM_ID_ERROR;
        if (haveName) return MQRCCF_CFST_DUPLICATE_PARM;
        haveName = true;
        query->name = parameter.strings.front();
        break;
      case MQCFT_INTEGER:
        if (parameter.id != MQIA_Q_TYPE) return MQRCCF_CFIN_PARM_ID_ERROR;
        if (haveType) return MQRCCF_CFIN_DUPLICATE_PARM;
        haveType = true;
        query->type = parameter.integers.front();
        // Types that lqm never defines are accepted, so such a query just matches no queue.
        if (!knownQueueType(query->type)) return MQRCCF_Q_TYPE_ERROR;
        break;
      case MQCFT_INTEGER_LIST:
        // An attribute list is accepted only on Inquire Queue, and only once; Inquire Queue Names
        // with one fails.
        if (parameter.id != MQIACF_Q_ATTRS || request.command != MQCMD_INQUIRE_Q ||
            haveAttributes) {
          return MQRCCF_CFIL_PARM_ID_ERROR;
        }
        haveAttributes = true;
        query->attributes = parameter.integers;
        break;
      default:
        return MQRCCF_CFSL_PARM_ID_ERROR;
    }
  }
  // The name is the one required parameter; type and attributes keep Query's defaults, all types
  // and all attributes.
  return haveName ? 0 : MQRCCF_PARM_COUNT_TOO_SMALL;
}

bool isGeneric(const std::string& name) {
  return !name.empty() && name.back() == '*';
}

bool matches(const QueueDefinition& queue, const Query& query) {
  if (query.type != MQQT_ALL && query.type != static_cast<int32_t>(queue.type)) return false;
  if (!isGeneric(query.name)) return queue.name == query.name;
  // A generic name matches by prefix: "AB*" matches "AB" and "ABC", and a lone "*" matches every
  // name.
  return queue.name.starts_with(std::string_view(query.name).substr(0, query.name.size() - 1));
}

Parameter queueName(int32_t id, const std::string& name) {
  Parameter parameter = Parameter::string(id, name);
  // The reply declares the string length as kMaxNameLength rather than the name's own length.
  parameter.stringLength = static_cast<int32_t>(kMaxNameLength);
  return parameter;
}

bool wanted(const Query& query, int32_t attribute) {
  // An empty list, or MQIACF_ALL anywhere in it, selects every attribute.
  if (query.attributes.empty()) return true;
  for (int32_t asked : query.attributes) {
    if (asked == attribute || asked == MQIACF_ALL) return true;
  }
  return false;
}

pcf::Message describe(const QueueDefinition& queue, const Query& query) {
  pcf::Message message = reply(MQCMD_INQUIRE_Q);
  // Name and type are in every describing reply, whatever attributes were asked for.
  message.parameters = {queueName(MQCA_Q_NAME, queue.name),
                        Parameter::integer(MQIA_Q_TYPE, static_cast<int32_t>(queue.type))};
  auto add = [&](int32_t attribute, int64_t value) {
    if (wanted(query, attribute)) {
      // Values are narrowed to 32 bits, the width of a PCF integer parameter.
      message.parameters.push_back(Parameter::integer(attribute, static_cast<int32_t>(value)));
    }
  };
  // A model queue holds no messages, so it has no depth.
  if (queue.type == QueueType::kLocal) add(MQIA_CURRENT_Q_DEPTH, queue.depth);
  add(MQIA_DEFINITION_TYPE, static_cast<int32_t>(queue.definitionType));
  add(MQIA_INHIBIT_GET, queue.getInhibited ? 1 : 0);
  add(MQIA_INHIBIT_PUT, queue.putInhibited ? 1 : 0);
  add(MQIA_MAX_MSG_LENGTH, queue.maxMsgLength);
  add(MQIA_MAX_Q_DEPTH, queue.maxDepth);
  return message;
}

// The replies to a request, in order; the last is marked last.
Status respond(Store& store, const StoredMessage& request, std::vector<pcf::Message>* replies) {
  pcf::Message command;
  // A request that is not in the admin format gets a failure with command 0, since nothing has
  // been decoded yet.
  if (request.format != MQFMT_ADMIN) {
    replies->push_back(failure(0, MQRCCF_MD_FORMAT_ERROR));
    return Status::Ok();
  }
  if (int32_t reason = pcf::decode(request.data, &command)) {
    // The failure carries command.command as decode left it.
    replies->push_back(failure(command.command, reason));
    return Status::Ok();
  }
  if (command.type != MQCFT_COMMAND) {
    replies->push_back(failure(command.command, MQRCCF_CFH_TYPE_ERROR));
    return Status::Ok();
  }
  if (command.command != MQCMD_INQUIRE_Q && command.command != MQCMD_INQUIRE_Q_NAMES) {
    replies->push_back(failure(command.command, MQRCCF_CFH_COMMAND_ERROR));
    return Status::Ok();
  }
  Query query;
  if (int32_t reason = readQuery(command, &query)) {
    replies->push_back(failure(command.command, reason));
    return Status::Ok();
  }

  std::vector<QueueDefinition> queues;
  if (Status s = store.listQueues(&queues); !s.ok()) return s;
  // erase_if keeps the store's order, so the replies follow the order in which the queues are
  // listed.
  std::erase_if(queues, [&](const QueueDefinition& queue) { return !matches(queue, query); });
  // An exact name that matches nothing is an unknown object. A generic one that matches nothing
  // gets an empty names list, or a single empty reply for Inquire Queue.
  if (queues.empty() && !isGeneric(query.name)) {
    replies->push_back(failure(command.command, MQRC_UNKNOWN_OBJECT_NAME));
  } else if (command.command == MQCMD_INQUIRE_Q_NAMES) {
    std::vector<std::string> names;
    for (const QueueDefinition& queue : queues) names.push_back(queue.name);
    pcf::Message namesReply = reply(command.command);
    namesReply.parameters.push_back(Parameter::stringList(
        MQCACF_Q_NAMES, static_cast<int32_t>(kMaxNameLength), std::move(names)));
    replies->push_back(std::move(namesReply));
  } else if (queues.empty()) {
    replies->push_back(reply(command.command));
  } else {
    for (const QueueDefinition& queue : queues) replies->push_back(describe(queue, query));
  }
  // Every branch above leaves at least one reply, so the last one is always marked MQCFC_LAST;
  // sequence numbers start at 1.
  for (size_t i = 0; i < replies->size(); ++i) {
    (*replies)[i].msgSeqNumber = static_cast<int32_t>(i + 1);
    (*replies)[i].control = i + 1 == replies->size() ? MQCFC_LAST : MQCFC_NOT_LAST;
  }
  return Status::Ok();
}

}  // namespace

Status answerCommand(Store& store, std::string_view managerName, const StoredMessage& request,
                     bool* answered) {
  *answered = false;
  // With no reply queue there is nowhere to answer; answered stays false, so the caller stores the
  // request.
  if (request.replyToQueue.empty()) return Status::Ok();
  if (!request.replyToQueueManager.empty() && request.replyToQueueManager != managerName) {
    return Status::Ok();
  }
  std::optional<QueueDefinition> replyQueue;
  if (Status s = store.findQueue(request.replyToQueue, &replyQueue); !s.ok()) return s;
  if (!replyQueue || replyQueue->type != QueueType::kLocal || replyQueue->putInhibited) {
    return Status::Ok();
  }
  int64_t reserved = 0;
  if (Status s = store.reserved(request.replyToQueue, &reserved); !s.ok()) return s;
  // Room subtracts both the committed depth and the places held by pending syncpoint puts:
  // maxDepth 10, depth 7 and reserved 2 leave room 1.
  int64_t room = replyQueue->maxDepth - replyQueue->depth - reserved;
  if (room < 1) return Status::Ok();

  std::vector<pcf::Message> replies;
  if (Status s = respond(store, request, &replies); !s.ok()) return s;
  // A reply queue that cannot take them all gets the reason instead.
  if (static_cast<int64_t>(replies.size()) > room) {
    int32_t command = replies.front().command;
    replies = {failure(command, MQRC_Q_FULL)};
  }
  for (const pcf::Message& message : replies) {
    StoredMessage stored;
    // A request with MQRO_PASS_CORREL_ID gets its own correlation id back; any other gets its
    // message id, so the requester can match replies to its put.
    stored.correlId =
        (request.report & MQRO_PASS_CORREL_ID) ? request.correlId : CorrelationId(request.msgId);
    stored.format = std::string(MQFMT_ADMIN);
    // Replies keep the request's persistence.
    stored.persistence = request.persistence;
    stored.messageType = MQMT_REPLY;
    stored.data = pcf::encode(message);
    if (Status s = store.insertMessage(request.replyToQueue, &stored); !s.ok()) return s;
  }
  *answered = true;
  return Status::Ok();
}

}  // namespace lqm
