// MQPUT and MQPUT1.
#include "call.h"
#include "message_descriptor.h"
#include "open_close.h"
#include "put_message_options.h"

namespace lqm::mqi {
namespace {

MQLONG put(MQHCONN hconn, MQHOBJ hobj, PMQVOID md, PMQVOID pmo, MQLONG bufferLength,
           PMQVOID buffer) {
  ConnectionEntry* connection;
  ObjectEntry* object;
  if (MQLONG reason = handleTable().object(hconn, hobj, &connection, &object)) return reason;
  if (messageDescriptorVersion(md) == 0) return MQRC_MD_ERROR;
  if (putOptionsVersion(pmo) == 0) return MQRC_PMO_ERROR;
  if (bufferLength < 0) return MQRC_BUFFER_LENGTH_ERROR;
  if (buffer == nullptr && bufferLength > 0) return MQRC_BUFFER_ERROR;
  MQLONG options = readPutOptions(pmo);
  if ((options & MQPMO_SYNCPOINT) && (options & MQPMO_NO_SYNCPOINT)) return MQRC_OPTIONS_ERROR;
  if (!object->queue) return MQRC_NOT_OPEN_FOR_OUTPUT;

  Message message;
  readPutDescriptor(md, &message);
  MQLONG persistence = message.persistence();
  if (persistence < MQPER_NOT_PERSISTENT || persistence > MQPER_PERSISTENCE_AS_Q_DEF) {
    return MQRC_PERSISTENCE_ERROR;
  }
  message.setData(buffer, bufferLength);
  // lqm gives every message a new id, whatever the descriptor holds.
  PutMessageOptions lqmOptions;
  lqmOptions.options = options & MQPMO_SYNCPOINT;
  if (!object->queue->put(message, lqmOptions)) return object->queue->reasonCode();
  writeMessageId(md, message.messageId());
  writePutResult(pmo, object->queue->resolvedName(), connection->manager.name());
  return MQRC_NONE;
}

// Open for output, put, close: the put's options and syncpoint rules hold
// as for MQPUT, and the queue is closed whatever the put answered.
MQLONG putOnce(MQHCONN hconn, PMQVOID od, PMQVOID md, PMQVOID pmo, MQLONG bufferLength,
               PMQVOID buffer) {
  // Checked before the open, which may create a queue from a model.
  if (messageDescriptorVersion(md) == 0) return MQRC_MD_ERROR;
  if (putOptionsVersion(pmo) == 0) return MQRC_PMO_ERROR;
  MQHOBJ hobj = MQHO_UNUSABLE_HOBJ;
  if (MQLONG reason = openObject(hconn, od, MQOO_OUTPUT, &hobj)) return reason;
  MQLONG reason = put(hconn, hobj, md, pmo, bufferLength, buffer);
  MQLONG closed = closeObject(hconn, &hobj, MQCO_NONE);
  return reason != MQRC_NONE ? reason : closed;
}

}  // namespace
}  // namespace lqm::mqi

LQM_MQI_EXPORT void MQPUT(MQHCONN Hconn, MQHOBJ Hobj, PMQVOID MsgDesc, PMQVOID PutMsgOpts,
                          MQLONG BufferLength, PMQVOID Buffer, PMQLONG CompCode, PMQLONG Reason) {
  lqm::mqi::runConnectionCall(Hconn, CompCode, Reason, [&] {
    return lqm::mqi::put(Hconn, Hobj, MsgDesc, PutMsgOpts, BufferLength, Buffer);
  });
}

LQM_MQI_EXPORT void MQPUT1(MQHCONN Hconn, PMQVOID ObjDesc, PMQVOID MsgDesc, PMQVOID PutMsgOpts,
                           MQLONG BufferLength, PMQVOID Buffer, PMQLONG CompCode, PMQLONG Reason) {
  lqm::mqi::runConnectionCall(Hconn, CompCode, Reason, [&] {
    return lqm::mqi::putOnce(Hconn, ObjDesc, MsgDesc, PutMsgOpts, BufferLength, Buffer);
  });
}
