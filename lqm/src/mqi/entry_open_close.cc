// MQOPEN and MQCLOSE.
#include <bit>
#include <memory>
#include <string>

#include "call.h"
#include "object_descriptor.h"
#include "open_close.h"

namespace lqm::mqi {
namespace {

// At most one of these may be given; openObject rejects a combination.
constexpr MQLONG kInputOptions = MQOO_INPUT_AS_Q_DEF | MQOO_INPUT_SHARED | MQOO_INPUT_EXCLUSIVE;

// The options that lqm's open knows. lqm's queues have no default input
// option of their own; the platform's default for a local queue is shared.
MQLONG lqmOpenOptions(MQLONG options) {
  MQLONG known = options & (MQOO_INPUT_SHARED | MQOO_INPUT_EXCLUSIVE | MQOO_BROWSE | MQOO_OUTPUT);
  // MQOO_INPUT_AS_Q_DEF thus reaches the queue as MQOO_INPUT_SHARED. Options outside the four
  // kept, such as MQOO_INQUIRE, are not passed to the queue.
  if (options & MQOO_INPUT_AS_Q_DEF) known |= MQOO_INPUT_SHARED;
  return known;
}

}  // namespace

// Opens the queue manager object or a queue and files it under a new handle in the connection's
// object map. The caller's handle is written only after every step has succeeded.
MQLONG openObject(MQHCONN hconn, PMQVOID od, MQLONG options, PMQHOBJ hobj) {
  ConnectionEntry* connection = handleTable().connection(hconn);
  if (connection == nullptr) return MQRC_HCONN_ERROR;
  if (hobj == nullptr) return MQRC_HOBJ_ERROR;
  *hobj = MQHO_UNUSABLE_HOBJ;
  ObjectDescriptor descriptor;
  if (MQLONG reason = readObjectDescriptor(od, &descriptor)) return reason;
  // For example, INPUT_SHARED|INPUT_EXCLUSIVE has a popcount of 2 and fails before any name is
  // compared.
  if (std::popcount(static_cast<uint32_t>(options & kInputOptions)) > 1) return MQRC_OPTIONS_ERROR;
  std::string queueManager = connection->manager.name();
  // An empty queue manager name in the descriptor means the connected manager.
  if (!descriptor.queueManagerName.empty() && descriptor.queueManagerName != queueManager) {
    return MQRC_UNKNOWN_REMOTE_Q_MGR;
  }

  ObjectEntry object;
  // All the caller's options are kept here, because inquire checks MQOO_INQUIRE on them rather
  // than on the queue's subset.
  object.options = options;
  std::string opened;
  if (descriptor.type == MQOT_Q_MGR) {
    // The queue manager object allows only inquiry and fail-if-quiescing, so asking it for
    // MQOO_OUTPUT, for example, fails.
    if (options & ~(MQOO_INQUIRE | MQOO_FAIL_IF_QUIESCING)) return MQRC_OPTION_NOT_VALID_FOR_TYPE;
    if (!descriptor.name.empty() && descriptor.name != queueManager) {
      return MQRC_UNKNOWN_OBJECT_NAME;
    }
  } else if (descriptor.type == MQOT_Q) {
    object.queue = std::make_unique<Queue>();
    object.queue->setConnectionReference(connection->manager);
    object.queue->setName(descriptor.name);
    object.queue->setDynamicQueueName(descriptor.dynamicName);
    object.queue->setOpenOptions(lqmOpenOptions(options));
    // When the open fails, the object and its queue are dropped before any handle is taken.
    if (!object.queue->open()) return object.queue->reasonCode();
    opened = object.queue->resolvedName();
  } else {
    return MQRC_OBJECT_TYPE_ERROR;
  }

  MQHOBJ handle = handleTable().newHandle();
  connection->objects.emplace(handle, std::move(object));
  // opened stays empty for the queue manager object.
  writeOpenedObject(od, descriptor, opened, queueManager);
  *hobj = handle;
  return MQRC_NONE;
}

MQLONG closeObject(MQHCONN hconn, PMQHOBJ hobj, MQLONG options) {
  if (hobj == nullptr) {
    // A null handle pointer is reported as an object error when the connection is valid, and as a
    // connection error otherwise.
    return handleTable().connection(hconn) ? MQRC_HOBJ_ERROR : MQRC_HCONN_ERROR;
  }
  ConnectionEntry* connection;
  ObjectEntry* object;
  if (MQLONG reason = handleTable().object(hconn, *hobj, &connection, &object)) return reason;
  // Deleting applies to dynamic queues, and lqm's queues are all permanent.
  if (options & (MQCO_DELETE | MQCO_DELETE_PURGE)) return MQRC_OPTION_NOT_VALID_FOR_TYPE;
  // Delete options get the more specific reason above; any other nonzero option fails here.
  if (options != MQCO_NONE) return MQRC_OPTIONS_ERROR;
  // Erasing the entry destroys the ObjectEntry and, with it, the Queue it owns.
  connection->objects.erase(*hobj);
  *hobj = MQHO_UNUSABLE_HOBJ;
  return MQRC_NONE;
}

}  // namespace lqm::mqi

using lqm::mqi::runConnectionCall;

LQM_MQI_EXPORT void MQOPEN(MQHCONN Hconn, PMQVOID ObjDesc, MQLONG Options, PMQHOBJ Hobj,
                           PMQLONG CompCode, PMQLONG Reason) {
  runConnectionCall(Hconn, CompCode, Reason,
                    [&] { return lqm::mqi::openObject(Hconn, ObjDesc, Options, Hobj); });
}

LQM_MQI_EXPORT void MQCLOSE(MQHCONN Hconn, PMQHOBJ Hobj, MQLONG Options, PMQLONG CompCode,
                            PMQLONG Reason) {
  runConnectionCall(Hconn, CompCode, Reason,
                    [&] { return lqm::mqi::closeObject(Hconn, Hobj, Options); });
}
