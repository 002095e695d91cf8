// MQGET: a destructive get or a browse, with the platform's truncation rules.
#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <thread>

#include "call.h"
#include "get_message_options.h"
#include "message_descriptor.h"

namespace lqm::mqi {
namespace {

constexpr MQLONG kBrowseOptions =
    MQGMO_BROWSE_FIRST | MQGMO_BROWSE_NEXT | MQGMO_BROWSE_MSG_UNDER_CURSOR;

// The options that lqm's get knows; of the others, waiting is done here, and
// the rest change nothing for a local queue manager.
constexpr MQLONG kLqmOptions =
    MQGMO_SYNCPOINT | kBrowseOptions | MQGMO_MSG_UNDER_CURSOR | MQGMO_ACCEPT_TRUNCATED_MSG;

MQLONG checkOptions(MQLONG options) {
  if ((options & MQGMO_SYNCPOINT) && (options & MQGMO_NO_SYNCPOINT)) return MQRC_OPTIONS_ERROR;
  // A get of the message under the cursor is no browse.
  if (std::popcount(static_cast<uint32_t>(options & (kBrowseOptions | MQGMO_MSG_UNDER_CURSOR))) >
      1) {
    return MQRC_OPTIONS_ERROR;
  }
  // A browse removes nothing, so it cannot be part of a unit of work.
  if ((options & kBrowseOptions) && (options & MQGMO_SYNCPOINT)) return MQRC_OPTIONS_ERROR;
  return MQRC_NONE;
}

// How often a waiting get looks again.
constexpr std::chrono::milliseconds kWaitPoll(20);

// One try; `wait` receives how long the caller is willing to wait for a
// message (MQWI_UNLIMITED: for ever), 0 when not at all.
MQLONG get(MQHCONN hconn, MQHOBJ hobj, PMQVOID md, PMQVOID gmo, MQLONG bufferLength, PMQVOID buffer,
           PMQLONG dataLength, MQLONG* wait) {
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
  if (options.options & MQGMO_WAIT) {
    if (options.waitInterval < 0 && options.waitInterval != MQWI_UNLIMITED) {
      return MQRC_WAIT_INTERVAL_ERROR;
    }
    *wait = options.waitInterval;
  }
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

// A waiting get tries again until a message comes or the wait is over. It is
// one call on its connection throughout, but lets go of the call lock in
// between, so that other connections' calls go on meanwhile.
LQM_MQI_EXPORT void MQGET(MQHCONN Hconn, MQHOBJ Hobj, PMQVOID MsgDesc, PMQVOID GetMsgOpts,
                          MQLONG BufferLength, PMQVOID Buffer, PMQLONG DataLength, PMQLONG CompCode,
                          PMQLONG Reason) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  MQLONG reason = MQRC_UNEXPECTED_ERROR;
  try {
    lqm::mqi::ConnectionCall call;
    reason = call.enter(Hconn);
    while (reason == MQRC_NONE) {
      MQLONG wait = 0;
      reason = call.run([&] {
        return lqm::mqi::get(Hconn, Hobj, MsgDesc, GetMsgOpts, BufferLength, Buffer, DataLength,
                             &wait);
      });
      if (reason != MQRC_NO_MSG_AVAILABLE || wait == 0) break;
      Clock::duration pause = lqm::mqi::kWaitPoll;
      if (wait != MQWI_UNLIMITED) {
        Clock::duration left = std::chrono::milliseconds(wait) - (Clock::now() - start);
        if (left <= Clock::duration::zero()) break;
        pause = std::min(pause, left);
      }
      std::this_thread::sleep_for(pause);
      reason = MQRC_NONE;
    }
  } catch (...) {
    reason = MQRC_UNEXPECTED_ERROR;
  }
  lqm::mqi::report(reason, CompCode, Reason);
}
