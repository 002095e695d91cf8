// A channel's state queue judged: its messages read, and, for a channel of a
// parameter file, its Bootstrap message compared with what a load of that
// file would put.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "channel_state.h"
#include "state/keldrin_state_data.h"

struct FieldDrift {
  std::string field;
  // As the state-data text writes them.
  std::string queueValue;
  std::string fileValue;
  // The field holds a number.
  bool numeric = false;
};

struct ChannelStatus {
  ChannelState state;
  // The first Bootstrap and Volatile message, when there is one and it reads;
  // otherwise the reader's error text, if there was a message.
  std::optional<KeldrinStateData> bootstrap;
  std::string bootstrapError;
  std::optional<KeldrinStateData> volatileData;
  std::string volatileError;
  bool comparedWithFile = false;
  // Every field where the Bootstrap message differs from the file's.
  std::vector<FieldDrift> drift;
  // Any of "missing" (no queue, or no Bootstrap message), "unreadable" (the
  // queue cannot be browsed), "duplicated", "broken" (a message that does
  // not read), "drifted", and those that status adds; none when all is well.
  std::vector<std::string> findings;
};

// How near a channel is to its maximum, by its Volatile message: at the
// maximum when the exit says so or its connections reach it, at the warning
// level likewise.
enum class ConnectionState { kUnknown, kOk, kWarn, kMax };

ConnectionState connectionState(const ChannelStatus& status);

// `expected` is the Bootstrap message a load of the parameter file would put,
// when the channel comes from one.
ChannelStatus judgeChannelState(ChannelState state, const std::optional<std::string>& expected);
