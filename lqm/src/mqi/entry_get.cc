// MQGET: a destructive get or a browse, with the platform's truncation rules.
#include <algorithm>
#include <bit>
#include <cstring>

#include "call.h"
#include "get_message_options.h"
#include "message_descriptor.h"

namespace lqm::mqi {
namespace {

constexpr MQLONG kBrowseOptions =
    MQGMO_BROWSE_FIRST | MQGMO_BROWSE_NEXT | MQGMO_BROWSE_MSG_UNDER_CURSOR;

// The options that lqm's get knows; the others (waiting aside, which lqm
// does not do) change nothing for a local queue manager.
constexpr MQLONG kLqmOptions = MQGMO_SYNCPOINT | kBrowseOptions | MQGMO_ACCEPT_TRUNCATED_MSG;

MQLONG checkOptions(MQLONG options) {
  if ((options & MQGMO_SYNCPOINT) && (options & MQGMO_NO_SYNCPOINT)) return MQRC_OPTIONS_ERROR;
  if (std::popcount(static_cast<uint32_t>(options & kBrowseOptions)) > 1) return MQRC_OPTIONS_ERROR;
  // A browse removes nothing, so it cannot be part of a unit of work.
  if ((options & kBrowseOptions) && (options & MQGMO_SYNCPOINT)) return MQRC_OPTIONS_ERROR;
  return MQRC_NONE;
}

MQLONG get(MQHCONN hconn, MQHOBJ hobj, PMQVOID md, PMQVOID gmo, MQLONG bufferLength, PMQVOID buffer,
           PMQLONG dataLength) {
  ConnectionEntry* connection;
  ObjectEntry* object;
  if (MQLONG reason = handleTable().object(hconn, hobj, &connection, &object)) return reason;
  MQLONG mdVersion = messageDescriptorVersion(md);
  if (mdVersion == 0) return MQRC_MD_ERROR;
  GetOptions options;
  if (MQLONG reason = readGetOptions(gmo, &options)) return reason;
  if (bufferLength < 0) return MQRC_BUFFER_LENGTH_ERROR;
  if (buffer == nullptr && bufferLength > 0) return MQRC_BUFFER_ERROR;
  if (dataLength == nullptr) return MQRC_DATA_LENGTH_ERROR;
  if (MQLONG reason = checkOptions(options.options)) return reason;
  if (!object->queue) {
    return (options.options & kBrowseOptions) ? MQRC_NOT_OPEN_FOR_BROWSE : MQRC_NOT_OPEN_FOR_INPUT;
  }

  Message message;
  readMatchIds(md, &message);
  GetMessageOptions lqmOptions;
  lqmOptions.options = options.options & kLqmOptions;
  lqmOptions.matchOptions = options.matchOptions;
  lqmOptions.bufferLength = bufferLength;
  MQLONG reason = object->queue->get(message, lqmOptions) ? MQRC_NONE : object->queue->reasonCode();
  // A truncated message still comes back: its descriptor, the part that
  // fits, and its whole length.
  if (reason != MQRC_NONE && reason != MQRC_TRUNCATED_MSG_ACCEPTED &&
      reason != MQRC_TRUNCATED_MSG_FAILED) {
    return reason;
  }
  MQLONG length = static_cast<MQLONG>(message.dataLength());
  MQLONG returned = std::min(length, bufferLength);
  if (returned > 0) std::memcpy(buffer, message.dataPointer(), returned);
  *dataLength = length;
  writeMessageDescriptor(md, mdVersion, message);
  writeGetResult(gmo, options, object->queue->resolvedName(), returned);
  return reason;
}

}  // namespace
}  // namespace lqm::mqi

LQM_MQI_EXPORT void MQGET(MQHCONN Hconn, MQHOBJ Hobj, PMQVOID MsgDesc, PMQVOID GetMsgOpts,
                          MQLONG BufferLength, PMQVOID Buffer, PMQLONG DataLength, PMQLONG CompCode,
                          PMQLONG Reason) {
  lqm::mqi::runCall(CompCode, Reason, [&] {
    return lqm::mqi::get(Hconn, Hobj, MsgDesc, GetMsgOpts, BufferLength, Buffer, DataLength);
  });
}
