// The platform constants that lqm understands, with the platform's values.
#pragma once

#include <cstdint>

namespace lqm {

// Open options.
inline constexpr int32_t MQOO_INPUT_SHARED = 2;
inline constexpr int32_t MQOO_INPUT_EXCLUSIVE = 4;
inline constexpr int32_t MQOO_BROWSE = 8;
inline constexpr int32_t MQOO_OUTPUT = 16;

// Get-message options.
inline constexpr int32_t MQGMO_NO_WAIT = 0;
// MQGMO_NO_WAIT is 0, so any set of get options without a wait bit means no wait; the other
// options are single bits that combine with |.
inline constexpr int32_t MQGMO_SYNCPOINT = 2;
// walkQueue starts with BROWSE_FIRST and switches to BROWSE_NEXT after the first message; the
// cursor belongs to the open queue object.
inline constexpr int32_t MQGMO_BROWSE_FIRST = 16;
inline constexpr int32_t MQGMO_BROWSE_NEXT = 32;
// With this bit set, a message longer than bufferLength is taken and the get gives
// MQRC_TRUNCATED_MSG_ACCEPTED; without it the get gives MQRC_TRUNCATED_MSG_FAILED.
inline constexpr int32_t MQGMO_ACCEPT_TRUNCATED_MSG = 0x40;
inline constexpr int32_t MQGMO_MSG_UNDER_CURSOR = 0x100;
inline constexpr int32_t MQGMO_BROWSE_MSG_UNDER_CURSOR = 0x800;

// Match options.
inline constexpr int32_t MQMO_NONE = 0;
// The get default ORs both bits, 1 | 2 = 3, so a get matches on both ids; walkQueue sets MQMO_NONE
// so that any message matches.
inline constexpr int32_t MQMO_MATCH_MSG_ID = 1;
inline constexpr int32_t MQMO_MATCH_CORREL_ID = 2;

// Put-message options.
inline constexpr int32_t MQPMO_NONE = 0;
inline constexpr int32_t MQPMO_SYNCPOINT = 2;

// Persistence.
inline constexpr int32_t MQPER_NOT_PERSISTENT = 0;
inline constexpr int32_t MQPER_PERSISTENT = 1;
// A Message starts with this persistence until setPersistence changes it.
inline constexpr int32_t MQPER_PERSISTENCE_AS_Q_DEF = 2;

// Message types and report options.
inline constexpr int32_t MQMT_REQUEST = 1;
inline constexpr int32_t MQMT_REPLY = 2;
inline constexpr int32_t MQMT_DATAGRAM = 8;
inline constexpr int32_t MQRO_NONE = 0;
// 0x40 is the same value as MQGMO_ACCEPT_TRUNCATED_MSG, but the two go into different fields
// (report and get options), so they do not clash.
inline constexpr int32_t MQRO_PASS_CORREL_ID = 0x40;

// Formats: eight characters, blank padded.
inline constexpr const char* MQFMT_NONE = "        ";
// Exactly eight characters, like the eight blanks of MQFMT_NONE; Message::setFormat pads or cuts
// any format to this width.
inline constexpr const char* MQFMT_STRING = "MQSTR   ";

// Reason codes.
inline constexpr int32_t MQRC_NONE = 0;
inline constexpr int32_t MQRC_ALREADY_CONNECTED = 2002;
// disconnect() reports this when its final commit fails and the work is backed out.
inline constexpr int32_t MQRC_BACKED_OUT = 2003;
inline constexpr int32_t MQRC_CONNECTION_BROKEN = 2009;
inline constexpr int32_t MQRC_DYNAMIC_Q_NAME_ERROR = 2011;
inline constexpr int32_t MQRC_GET_INHIBITED = 2016;
inline constexpr int32_t MQRC_HCONN_ERROR = 2018;
// currentDepth and setInhibited give this on a queue that is not open.
inline constexpr int32_t MQRC_HOBJ_ERROR = 2019;
// A get or put beyond kMaxUncommittedMessages (10000) in one unit of work fails with this.
inline constexpr int32_t MQRC_SYNCPOINT_LIMIT_REACHED = 2024;
inline constexpr int32_t MQRC_MSG_TOO_BIG_FOR_Q = 2030;
// The browse walk takes this as the normal end of the queue and reports any other reason as a
// failure.
inline constexpr int32_t MQRC_NO_MSG_AVAILABLE = 2033;
inline constexpr int32_t MQRC_NO_MSG_UNDER_CURSOR = 2034;
inline constexpr int32_t MQRC_NOT_AUTHORIZED = 2035;
inline constexpr int32_t MQRC_NOT_OPEN_FOR_BROWSE = 2036;
inline constexpr int32_t MQRC_NOT_OPEN_FOR_INPUT = 2037;
inline constexpr int32_t MQRC_NOT_OPEN_FOR_OUTPUT = 2039;
inline constexpr int32_t MQRC_OBJECT_IN_USE = 2042;
inline constexpr int32_t MQRC_OPTION_NOT_VALID_FOR_TYPE = 2045;
inline constexpr int32_t MQRC_PUT_INHIBITED = 2051;
inline constexpr int32_t MQRC_Q_FULL = 2053;
inline constexpr int32_t MQRC_Q_MGR_NAME_ERROR = 2058;
// After lqm stop, connects fail with this code, as the stop command's help says.
inline constexpr int32_t MQRC_Q_MGR_NOT_AVAILABLE = 2059;
inline constexpr int32_t MQRC_TRUNCATED_MSG_ACCEPTED = 2079;
inline constexpr int32_t MQRC_TRUNCATED_MSG_FAILED = 2080;
inline constexpr int32_t MQRC_UNKNOWN_OBJECT_NAME = 2085;
inline constexpr int32_t MQRC_OBJECT_ALREADY_EXISTS = 2100;
inline constexpr int32_t MQRC_RESOURCE_PROBLEM = 2102;
inline constexpr int32_t MQRC_STORAGE_MEDIUM_FULL = 2192;
inline constexpr int32_t MQRC_UNEXPECTED_ERROR = 2195;

}  // namespace lqm
