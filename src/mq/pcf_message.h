// A command-format (PCF) message as the program writes requests and reads
// replies: a header and typed parameters, every integer in the machine's
// byte order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "mqi/mqi_pcf.h"

struct PcfParameter {
  int32_t type = MQCFT_INTEGER;
  int32_t id = 0;
  // One value for an integer, any number for an integer list.
  std::vector<int32_t> integers;
  // One for a string, any number for a string list; without their padding.
  std::vector<std::string> strings;
};

struct PcfMessage {
  int32_t type = MQCFT_COMMAND;
  int32_t command = 0;
  int32_t msgSeqNumber = 1;
  int32_t control = MQCFC_LAST;
  int32_t compCode = 0;
  int32_t reason = 0;
  std::vector<PcfParameter> parameters;

  void addInteger(int32_t id, int32_t value);
  void addString(int32_t id, const std::string& value);
  // The first parameter of this id, or null.
  const PcfParameter* find(int32_t id) const;
};

std::string encodePcf(const PcfMessage& message);

// Nothing when the bytes are not a well-formed message.
std::optional<PcfMessage> decodePcf(std::string_view bytes);
