/*
 * Checks closestParameterName. Case slips, a dropped or doubled letter, a missing trailing colon
 * and a name cut short map to the intended parameter. Short or distant words, and a longer name,
 * get no suggestion.
 */
#include "parameter_name_suggestion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(ClosestParameterNameTest, SuggestsOnlyNamesCloseEnoughToBeSlips) {
  struct Case {
    std::string name;
    std::optional<std::string> meant;
  };
  const std::vector<Case> cases = {
      {"TraceLvl", "TraceLevel"},
      {"tracelevl", "TraceLevel"},
      {"MaxConection", "MaxConnections"},
      {"MaxConnection", "MaxConnections"},
      {"EventFlg", "EventFlag"},
      {"EventQueu", "EventQueue"},
      {"WarnThreshhold", "WarnThreshold"},
      {"ServerConn", "ServerConnChannel"},
      {"LogFile", "LogFileName"},
      {"channelparameters:", "ChannelParameters:"},
      {"ChannelParameters", "ChannelParameters:"},
      {"Pcf", std::nullopt},
      {"Colour", std::nullopt},
      {"MaxConnectionsPerUser", std::nullopt},
      {"X", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(closestParameterName(c.name), c.meant) << c.name;
  }
}
