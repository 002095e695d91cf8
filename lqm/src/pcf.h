// The command format (PCF) of administration messages: a header followed by
// typed parameters, every integer in the machine's byte order. Encoding and
// decoding only; what a command means is the command server's business. The
// constants are the platform's, from the interface's headers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mqi/mqi.h"
#include "mqi/mqi_pcf.h"

namespace lqm::pcf {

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
