/*
 * Tests KeldrinStateData's text setters, its comma-delimited format, and its parse and reset,
 * checking the exact error texts raised as X_Exception. The three text setters share table-driven
 * tests through TextSetter, which pairs each setter and getter as member-function pointers called
 * on a record. The parse test holds a TraceFileRestorer on kStateDataTracePath while it parses.
 */
#include "state/keldrin_state_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/x_exception.h"
#include "state/state_data_trace.h"
#include "support/trace_file_restorer.h"

namespace {

// Pairs a text setter with its getter as member-function pointers, so one table of cases drives
// all three fields; name only labels failures.
struct TextSetter {
  const char* name;
  void (KeldrinStateData::*set)(const std::string&);
  std::string (KeldrinStateData::*get)() const;
};

const TextSetter kDirectory = {"LogFileDirectory", &KeldrinStateData::setLogFileDirectory,
                               &KeldrinStateData::getLogFileDirectory};
const TextSetter kFileName = {"LogFileName", &KeldrinStateData::setLogFileName,
                              &KeldrinStateData::getLogFileName};
const TextSetter kEventQueue = {"EventQueue", &KeldrinStateData::setEventQueue,
                                &KeldrinStateData::getEventQueue};

}  // namespace

TEST(KeldrinStateDataTest, TextSettersCheckLengthThenComma) {
  struct Case {
    TextSetter setter;
    std::string value;
    std::string error;  // empty: accepted
  };
  // 257 characters that include a comma: the expected length error shows that length is checked
  // before the comma.
  const std::string longWithComma = "," + std::string(256, 'd');
  const std::vector<Case> cases = {
      {kDirectory, std::string(256, 'd'), ""},
      {kDirectory, std::string(257, 'd'),
       "KeldrinStateData::setLogFileDirectory. Error - logFileDirectory value is 257 characters "
       "long. Maximum allowed is 256"},
      {kDirectory, longWithComma,
       "KeldrinStateData::setLogFileDirectory. Error - logFileDirectory value is 257 characters "
       "long. Maximum allowed is 256"},
      {kDirectory, "c:\\logs,old",
       "Error - LogFileDirectory value must not contain a comma: "
       "c:\\logs,old"},
      {kFileName, std::string(256, 'f'), ""},
      {kFileName, std::string(300, 'f'),
       "KeldrinStateData::setLogFileName. Error - logFileName value is 300 characters long. "
       "Maximum allowed is 256"},
      {kFileName, ",", "Error - LogFileName value must not contain a comma: ,"},
      {kEventQueue, std::string(48, 'Q'), ""},
      {kEventQueue, std::string(49, 'Q'),
       "Error - eventQueue value is 49 characters long. Maximum allowed is 48"},
      {kEventQueue, "EVENTS,Q", "Error - EventQueue value must not contain a comma: EVENTS,Q"},
      {kEventQueue, "", ""},
  };
  for (const Case& c : cases) {
    KeldrinStateData record;
    (record.*c.setter.set)("previous");
    try {
      (record.*c.setter.set)(c.value);
      // Reaching here means the setter accepted the value, so the case must expect no error.
      EXPECT_EQ(c.error, "") << c.setter.name << " accepted " << c.value.size() << " characters";
      EXPECT_EQ((record.*c.setter.get)(), c.value);
    } catch (const X_Exception& e) {
      // Errors carry code 8 and subcode 0 in the full text.
      EXPECT_EQ(e.getFullText(), "Code=8  SubCode=0  Text=" + c.error) << c.setter.name;
      EXPECT_EQ((record.*c.setter.get)(), "previous") << "a rejected value changes nothing";
    }
  }
}

TEST(KeldrinStateDataTest, FormatWritesTheTextOrderWithTypeB) {
  KeldrinStateData record;
  record.setMaxConnections(10);
  record.setMaxNumberOfInUseAttempts(5);
  record.setFrequencyOfPCFChecks(1);
  record.setEventFlag(3);
  record.setWarnThreshold(8);
  record.setTraceLevel(1);
  record.setLogFileDirectory("c:\\logs");
  record.setLogFileName("exit.log");
  record.setEventQueue("EVENTS.Q");
  EXPECT_EQ(record.format(), "B,10,0,5,0,1,3,8,0,1,c:\\logs,exit.log,EVENTS.Q,");
  // A default record still writes type B, nine zero numbers and three empty texts, each followed
  // by a comma.
  EXPECT_EQ(KeldrinStateData().format(), "B,0,0,0,0,0,0,0,0,0,,,,");
}

TEST(KeldrinStateDataTest, ParseResetsFirstAndPrefixesErrors) {
  const TraceFileRestorer trace(kStateDataTracePath);
  KeldrinStateData record;
  record.setEventQueue("OLD.Q");
  record.setWarnThreshold(4);
  const std::string text = "B,x,";
  try {
    // "B,x," fails at the first numeric field; the record's earlier values must already be gone,
    // while the type parsed before the failure remains.
    record.parse(text.data(), text.size());
    FAIL() << "parse accepted " << text;
  } catch (const X_Exception& e) {
    EXPECT_EQ(e.getFullText(),
              "Code=8  SubCode=0  Text=Error - Error parsing state data: MaxConnections in "
              "delimited state data is not numeric: <x>");
  }
  EXPECT_EQ(record.getEventQueue(), "");
  EXPECT_EQ(record.getWarnThreshold(), 0);
  EXPECT_EQ(record.getStateDataType(), "B");

  record.setTraceLevel(3);
  // reset also clears the type, which the failed parse had left at B.
  record.reset();
  EXPECT_EQ(record.getTraceLevel(), 0);
  EXPECT_EQ(record.getStateDataType(), "");
}

TEST(KeldrinStateDataTest, TextSettersEndAValueAtItsFirstNul) {
  using namespace std::string_literals;
  for (const TextSetter& setter : {kDirectory, kFileName, kEventQueue}) {
    KeldrinStateData record;
    (record.*setter.set)("EVENTS\0,"s + std::string(300, 'x'));
    EXPECT_EQ((record.*setter.get)(), "EVENTS") << setter.name;
    EXPECT_EQ(record.format().find('\0'), std::string::npos) << setter.name;
  }
}
