// The command format (PCF) of administration messages: a header followed by
// typed parameters, every integer in the machine's byte order. Encoding and
// decoding only; what a command means is the command server's business.
//
// The constants carry the platform's names, inside lqm's namespace: a file
// that also includes the interface header includes this one first (see
// mqi/apis.h for the same rule).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lqm::pcf {

// Structure types.
inline constexpr int32_t MQCFT_COMMAND = 1;
inline constexpr int32_t MQCFT_RESPONSE = 2;
inline constexpr int32_t MQCFT_INTEGER = 3;
inline constexpr int32_t MQCFT_STRING = 4;
inline constexpr int32_t MQCFT_INTEGER_LIST = 5;
inline constexpr int32_t MQCFT_STRING_LIST = 6;

// Structure lengths (the fixed part of the variable ones).
inline constexpr int32_t MQCFH_STRUC_LENGTH = 36;
inline constexpr int32_t MQCFIN_STRUC_LENGTH = 16;
inline constexpr int32_t MQCFST_STRUC_LENGTH_FIXED = 20;
inline constexpr int32_t MQCFIL_STRUC_LENGTH_FIXED = 16;
inline constexpr int32_t MQCFSL_STRUC_LENGTH_FIXED = 24;
inline constexpr int32_t MQCFH_VERSION_1 = 1;
inline constexpr int32_t MQCFH_CURRENT_VERSION = 3;

inline constexpr int32_t MQCFC_NOT_LAST = 0;
inline constexpr int32_t MQCFC_LAST = 1;

// Commands.
inline constexpr int32_t MQCMD_INQUIRE_Q = 13;
inline constexpr int32_t MQCMD_INQUIRE_Q_NAMES = 18;

// Parameters and attributes.
inline constexpr int32_t MQIA_CURRENT_Q_DEPTH = 3;
inline constexpr int32_t MQIA_DEFINITION_TYPE = 7;
inline constexpr int32_t MQIA_INHIBIT_GET = 9;
inline constexpr int32_t MQIA_INHIBIT_PUT = 10;
inline constexpr int32_t MQIA_MAX_MSG_LENGTH = 13;
inline constexpr int32_t MQIA_MAX_Q_DEPTH = 15;
inline constexpr int32_t MQIA_Q_TYPE = 20;
inline constexpr int32_t MQIACF_Q_ATTRS = 1002;
inline constexpr int32_t MQIACF_ALL = 1009;
inline constexpr int32_t MQCA_Q_NAME = 2016;
inline constexpr int32_t MQCACF_Q_NAMES = 3011;

// Values.
inline constexpr int32_t MQQT_LOCAL = 1;
inline constexpr int32_t MQQT_MODEL = 2;
inline constexpr int32_t MQQT_ALL = 1001;
inline constexpr int32_t MQQDT_PREDEFINED = 1;
inline constexpr int32_t MQQDT_PERMANENT_DYNAMIC = 2;
inline constexpr int32_t MQQDT_TEMPORARY_DYNAMIC = 3;

// Completion codes and reasons of a reply's header.
inline constexpr int32_t MQCC_OK = 0;
inline constexpr int32_t MQCC_FAILED = 2;
inline constexpr int32_t MQRCCF_CFH_TYPE_ERROR = 3001;
inline constexpr int32_t MQRCCF_CFH_LENGTH_ERROR = 3002;
inline constexpr int32_t MQRCCF_CFH_VERSION_ERROR = 3003;
inline constexpr int32_t MQRCCF_CFH_MSG_SEQ_NUMBER_ERR = 3004;
inline constexpr int32_t MQRCCF_CFH_CONTROL_ERROR = 3005;
inline constexpr int32_t MQRCCF_CFH_PARM_COUNT_ERROR = 3006;
inline constexpr int32_t MQRCCF_CFH_COMMAND_ERROR = 3007;
inline constexpr int32_t MQRCCF_CFIN_LENGTH_ERROR = 3009;
inline constexpr int32_t MQRCCF_CFST_LENGTH_ERROR = 3010;
inline constexpr int32_t MQRCCF_CFST_STRING_LENGTH_ERR = 3011;
inline constexpr int32_t MQRCCF_STRUCTURE_TYPE_ERROR = 3013;
inline constexpr int32_t MQRCCF_CFIN_PARM_ID_ERROR = 3014;
inline constexpr int32_t MQRCCF_CFST_PARM_ID_ERROR = 3015;
inline constexpr int32_t MQRCCF_MSG_LENGTH_ERROR = 3016;
inline constexpr int32_t MQRCCF_CFIN_DUPLICATE_PARM = 3017;
inline constexpr int32_t MQRCCF_CFST_DUPLICATE_PARM = 3018;
inline constexpr int32_t MQRCCF_PARM_COUNT_TOO_SMALL = 3019;
inline constexpr int32_t MQRCCF_Q_TYPE_ERROR = 3022;
inline constexpr int32_t MQRCCF_MD_FORMAT_ERROR = 3023;
inline constexpr int32_t MQRCCF_CFSL_LENGTH_ERROR = 3024;
inline constexpr int32_t MQRCCF_CFIL_COUNT_ERROR = 3027;
inline constexpr int32_t MQRCCF_CFIL_LENGTH_ERROR = 3028;
inline constexpr int32_t MQRCCF_CFSL_PARM_ID_ERROR = 3033;
inline constexpr int32_t MQRCCF_CFIL_PARM_ID_ERROR = 3047;
inline constexpr int32_t MQRCCF_CFSL_COUNT_ERROR = 3068;
inline constexpr int32_t MQRCCF_CFSL_STRING_LENGTH_ERR = 3069;

// The format of command messages and their replies.
inline constexpr std::string_view MQFMT_ADMIN = "MQADMIN ";

// One parameter structure. An integer holds one value, a string one string;
// the lists hold any number.
struct Parameter {
  int32_t type = MQCFT_INTEGER;
  int32_t id = 0;
  std::vector<int32_t> integers;
  std::vector<std::string> strings;
  int32_t codedCharSetId = 0;
  // A string list's strings are all this long (blank padded).
  int32_t stringLength = 0;

  static Parameter integer(int32_t id, int32_t value);
  static Parameter string(int32_t id, std::string value);
  static Parameter integerList(int32_t id, std::vector<int32_t> values);
  static Parameter stringList(int32_t id, int32_t length, std::vector<std::string> values);
};

struct Message {
  int32_t type = MQCFT_COMMAND;
  int32_t version = MQCFH_VERSION_1;
  int32_t command = 0;
  int32_t msgSeqNumber = 1;
  int32_t control = MQCFC_LAST;
  int32_t compCode = 0;
  int32_t reason = 0;
  std::vector<Parameter> parameters;

  // The first parameter with this id, or null.
  const Parameter* find(int32_t id) const;
};

// The message's bytes: each string padded with blanks to its length, each
// structure to a multiple of four bytes.
std::string encode(const Message& message);

// Reads a message of either type, command or response. Returns 0, or the
// reason (MQRCCF_...) for the first thing that is not well formed; a string
// keeps its text without the blanks that pad it.
int32_t decode(std::string_view bytes, Message* message);

}  // namespace lqm::pcf
