/*
 * Checks exportChannel, which turns a channel's Bootstrap message back into parameter file lines.
 * Each case gives a comma-separated message and expects either exported lines with an empty
 * problem, or a problem text with no lines; every case checks both fields.
 */
#include "channel_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

const std::string kKeyword = "ChannelParameters:";
const std::string kChannel = "   ServerConnChannel  CH1";

// MaxConnections appears in every case here; other fields appear only where they differ from the
// first case's values. In the second case MaxInUseAttempts 1, the int32 minimum as PcfCheckRatio,
// trace 1 as info and event 1 as yes are all written. Trace 3 reads as debug and event 3 as mq.
// Empty values, values with two blanks and values starting with '#' are quoted.
TEST(ChannelExportTest, WritesOnlyWhatDiffersFromTheDefaults) {
  struct Case {
    std::string bootstrap;
    Lines lines;
  };
  const std::vector<Case> cases = {
      {"B,5,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.CH1.LOG,,",
       {kKeyword, kChannel, "   MaxConnections     5"}},
      {"B,2147483647,0,1,0,-2147483648,1,2147483646,0,1,c:,KELDRIN.QM1.CH1.LOG,,",
       {kKeyword, kChannel, "   MaxConnections     2147483647", "   MaxInUseAttempts   1",
        "   PcfCheckRatio      -2147483648", "   TraceLevel         info",
        "   EventFlag          yes", "   WarnThreshold      2147483646"}},
      {"B,5,0,20,0,1,3,0,0,3,c:,KELDRIN.QM1.CH1.LOG,KELDRIN.EVENT.QUEUE,",
       {kKeyword, kChannel, "   MaxConnections     5", "   TraceLevel         debug",
        "   EventFlag          mq"}},
      {"B,5,0,20,0,1,3,0,0,0,# not a comment,two  blanks,,",
       {kKeyword, kChannel, "   MaxConnections     5", "   EventFlag          mq",
        "   EventQueue         \"\"", "   LogFileDirectory   \"# not a comment\"",
        "   LogFileName        \"two  blanks\""}},
      {"B,5,0,20,0,1,0,0,0,0,,KELDRIN.QM2.CH1.LOG,,",
       {kKeyword, kChannel, "   MaxConnections     5", "   LogFileDirectory   \"\"",
        "   LogFileName        KELDRIN.QM2.CH1.LOG"}},
  };
  for (const Case& c : cases) {
    // With queue manager QM1 the LogFileName KELDRIN.QM1.CH1.LOG is left out, while
    // KELDRIN.QM2.CH1.LOG is written; LogFileDirectory c: is left out, while an empty one is
    // written as "".
    const ChannelExport exported = exportChannel("CH1", c.bootstrap, "QM1");
    EXPECT_EQ(exported.lines, c.lines) << c.bootstrap << ": " << exported.problem;
    EXPECT_EQ(exported.problem, "") << c.bootstrap;
  }
}

// Refusals come in four groups. A message too short to read. One a load would reject, such as zero
// connections. Values no file can give: trace 2, event flag 7, text with quotes, a tab, a leading
// blank or the keyword. Fields a load sets to fixed values, each with both numbers. '+5' and text
// after the last field pass all field checks, but the rebuilt message differs from the given text.
TEST(ChannelExportTest, RefusesWhatNoLoadWouldPut) {
  struct Case {
    std::string bootstrap;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"B,5,0", "the Bootstrap message does not read: Incomplete State data String: <B,5,0>"},
      {"B,0,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.CH1.LOG,,",
       "a load would refuse it: Error - Max number of connections is zero. "},
      {"B,5,0,20,0,1,0,0,0,2,c:,KELDRIN.QM1.CH1.LOG,,",
       "no parameter file can give TraceLevel the value 2"},
      {"B,5,0,20,0,1,7,0,0,0,c:,KELDRIN.QM1.CH1.LOG,,",
       "no parameter file can give EventFlag the value 7"},
      {"B,5,1,20,2,1,0,4,8,0,c:,KELDRIN.QM1.CH1.LOG,,",
       "no load puts this Bootstrap message: ExistingConnections 1 (a load puts 0) "
       "TimesAtConnMaxSinceLastPCFCheck 2 (a load puts 0) WarnThreshold 4 (a load puts 0) "
       "EventState 8 (a load puts 0)"},
      {"V,5,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.CH1.LOG,,",
       "no load puts this Bootstrap message: StateDataType V (a load puts B)"},
      {"B,5,0,20,0,1,1,0,0,0,c:,KELDRIN.QM1.CH1.LOG,STRAY.EVENTS,",
       "no load puts this Bootstrap message: EventQueue STRAY.EVENTS (a load puts )"},
      {"B,+5,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.CH1.LOG,,",
       "no load puts this Bootstrap message: its text differs from the one a load writes"},
      {"B,5,0,20,0,1,0,0,0,0,c:,KELDRIN.QM1.CH1.LOG,,after the last field",
       "no load puts this Bootstrap message: its text differs from the one a load writes"},
      {"B,5,0,20,0,1,0,0,0,0,c:,say \"hi\",,",
       "no parameter file can give LogFileName the value say \"hi\""},
      {"B,5,0,20,0,1,0,0,0,0,c:,a\tb,,", "no parameter file can give LogFileName the value a\tb"},
      {"B,5,0,20,0,1,0,0,0,0, c:,KELDRIN.QM1.CH1.LOG,,",
       "no parameter file can give LogFileDirectory the value  c:"},
      {"B,5,0,20,0,1,0,0,0,0,c:,xChannelParameters:,,",
       "no parameter file can give LogFileName the value xChannelParameters:"},
  };
  for (const Case& c : cases) {
    const ChannelExport exported = exportChannel("CH1", c.bootstrap, "QM1");
    EXPECT_EQ(exported.problem, c.problem) << c.bootstrap;
    EXPECT_EQ(exported.lines, Lines{}) << c.bootstrap;
  }
}

}  // namespace
