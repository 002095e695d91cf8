// Reads one ChannelDefinition's parameters in the load's order, applies their
// defaults and checks, and fills the channel name and the state-data record
// that the load puts as the channel's Bootstrap message.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/x_argument_parser.h"
#include "load/channel_problems.h"
#include "state/keldrin_state_data.h"

// The parameters the load reads, in the order it reads them; any other name
// in a ChannelDefinition is ignored.
inline constexpr std::array<const char*, 10> kChannelParameterNames = {
    "ServerConnChannel", "LogFileName",   "LogFileDirectory", "TraceLevel", "MaxConnections",
    "MaxInUseAttempts",  "PcfCheckRatio", "EventFlag",        "EventQueue", "WarnThreshold"};

inline constexpr int32_t kDefaultMaxInUseAttempts = 20;
inline constexpr int32_t kDefaultPcfCheckRatio = 1;
inline constexpr const char* kDefaultLogFileDirectory = "c:";
inline constexpr const char* kDefaultEventQueue = "KELDRIN.EVENT.QUEUE";

// `queueManagerName` is the name the connected queue manager reports.
std::string defaultLogFileName(const std::string& queueManagerName, const std::string& channelName);

// Every problem goes to `problems`; when it returns instead of throwing, the
// reading goes on with the next check. `channelName` is left alone when the
// definition names no channel.
void readChannelSettings(X_ArgumentParser& definition, const std::string& queueManagerName,
                         std::string& channelName, KeldrinStateData& record,
                         ChannelProblems& problems);
