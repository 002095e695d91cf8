/*
 * Moves fields between a caller's MQMD and a Message. A put reads the ids, format, persistence,
 * type, report and reply names. A get reads only the two ids to match on. Returning a message
 * overwrites every version-1 field, and the version-2 fields only when the caller's version
 * reaches them, using the message's values or fixed defaults.
 */
#include "message_descriptor.h"

#include "field.h"

namespace lqm::mqi {

MQLONG messageDescriptorVersion(const void* md) {
  return structureVersion(md, MQMD_STRUC_ID);
}

void readMatchIds(const void* md, Message* message) {
  MessageId msgId;
  CorrelationId correlId;
  readBytes(md, offsetof(MQMD, MsgId), msgId.data(), msgId.size());
  readBytes(md, offsetof(MQMD, CorrelId), correlId.data(), correlId.size());
  message->setMessageId(msgId);
  message->setCorrelationId(correlId);
}

void readPutDescriptor(const void* md, Message* message) {
  readMatchIds(md, message);
  char format[MQ_FORMAT_LENGTH];
  readBytes(md, offsetof(MQMD, Format), format, sizeof format);
  // Format is passed on as the whole fixed-length field, pad blanks included, unlike the reply
  // names, which readText trims.
  message->setFormat(std::string_view(format, sizeof format));
  message->setPersistence(readLong(md, offsetof(MQMD, Persistence)));
  message->setMessageType(readLong(md, offsetof(MQMD, MsgType)));
  message->setReport(readLong(md, offsetof(MQMD, Report)));
  message->setReplyToQueue(readText(md, offsetof(MQMD, ReplyToQ), sizeof(MQMD::ReplyToQ)));
  message->setReplyToQueueManager(
      readText(md, offsetof(MQMD, ReplyToQMgr), sizeof(MQMD::ReplyToQMgr)));
}

void writeMessageDescriptor(void* md, MQLONG version, const Message& message) {
  // Source of zero bytes for AccountingToken and GroupId; it must be at least as long as each
  // field it fills.
  const unsigned char zeros[32] = {};
  // Report is read on a put but not kept, so a returned message always shows 0 here.
  writeLong(md, offsetof(MQMD, Report), 0);
  writeLong(md, offsetof(MQMD, MsgType), message.messageType());
  writeLong(md, offsetof(MQMD, Expiry), MQEI_UNLIMITED);
  writeLong(md, offsetof(MQMD, Feedback), 0);
  writeLong(md, offsetof(MQMD, Encoding), MQENC_NATIVE);
  writeLong(md, offsetof(MQMD, CodedCharSetId), MQCCSI_Q_MGR);
  writeText(md, offsetof(MQMD, Format), MQ_FORMAT_LENGTH, message.format());
  writeLong(md, offsetof(MQMD, Priority), 0);
  writeLong(md, offsetof(MQMD, Persistence), message.persistence());
  writeBytes(md, offsetof(MQMD, MsgId), message.messageId().data(), MQ_MSG_ID_LENGTH);
  writeBytes(md, offsetof(MQMD, CorrelId), message.correlationId().data(), MQ_CORREL_ID_LENGTH);
  writeLong(md, offsetof(MQMD, BackoutCount), 0);
  writeText(md, offsetof(MQMD, ReplyToQ), sizeof(MQMD::ReplyToQ), "");
  writeText(md, offsetof(MQMD, ReplyToQMgr), sizeof(MQMD::ReplyToQMgr), "");
  writeText(md, offsetof(MQMD, UserIdentifier), sizeof(MQMD::UserIdentifier), "");
  writeBytes(md, offsetof(MQMD, AccountingToken), zeros, sizeof(MQMD::AccountingToken));
  writeText(md, offsetof(MQMD, ApplIdentityData), sizeof(MQMD::ApplIdentityData), "");
  writeLong(md, offsetof(MQMD, PutApplType), 0);
  writeText(md, offsetof(MQMD, PutApplName), sizeof(MQMD::PutApplName), "");
  writeText(md, offsetof(MQMD, PutDate), sizeof(MQMD::PutDate), "");
  writeText(md, offsetof(MQMD, PutTime), sizeof(MQMD::PutTime), "");
  writeText(md, offsetof(MQMD, ApplOriginData), sizeof(MQMD::ApplOriginData), "");
  // A version-1 descriptor ends here; writing further would run past the caller's structure.
  if (version < MQMD_VERSION_2) return;
  writeBytes(md, offsetof(MQMD, GroupId), zeros, sizeof(MQMD::GroupId));
  writeLong(md, offsetof(MQMD, MsgSeqNumber), 1);
  writeLong(md, offsetof(MQMD, Offset), 0);
  writeLong(md, offsetof(MQMD, MsgFlags), 0);
  writeLong(md, offsetof(MQMD, OriginalLength), -1);
}

// Touches only the MsgId bytes; the rest of the caller's descriptor stays as it was passed.
void writeMessageId(void* md, const MessageId& id) {
  writeBytes(md, offsetof(MQMD, MsgId), id.data(), id.size());
}

}  // namespace lqm::mqi
