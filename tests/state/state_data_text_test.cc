/*
 * Tests the reading and writing of the comma-delimited state-data text: a type letter, nine 32-bit
 * numbers, then a log directory, a log file name and an event queue, each followed by a comma.
 * Each test parses a text into a fresh KeldrinStateData and compares the getters' values with
 * expected ones through a Fields snapshot. A parse returns 0 on success. It returns 8 with a
 * reason in the error string on failure. Further tests cover cutting to the given length and to
 * field sizes, formatting and re-reading, and the nextToken cursor on its own.
 */
#include "state/state_data_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "state/state_data_trace.h"
#include "support/trace_file_restorer.h"

namespace {

// Every field of a record, as the getters give them.
struct Fields {
  std::string type;
  int32_t maxConnections = 0;
  int32_t existingConnections = 0;
  int32_t inUseAttempts = 0;
  int32_t timesAtMax = 0;
  int32_t pcfFrequency = 0;
  int32_t eventFlag = 0;
  int32_t warnThreshold = 0;
  int32_t eventState = 0;
  int32_t traceLevel = 0;
  std::string directory;
  std::string fileName;
  std::string eventQueue;
  // The defaulted comparison lets EXPECT_EQ compare all thirteen fields in one step, and the
  // printer below shows both sides on a mismatch.
  bool operator==(const Fields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fields& f) {
  return out << "{" << f.type << "|" << f.maxConnections << "|" << f.existingConnections << "|"
             << f.inUseAttempts << "|" << f.timesAtMax << "|" << f.pcfFrequency << "|"
             << f.eventFlag << "|" << f.warnThreshold << "|" << f.eventState << "|" << f.traceLevel
             << "|" << f.directory << "|" << f.fileName << "|" << f.eventQueue << "}";
}

// Reads the fields in the same order the text holds them, so a case's expected braces line up with
// its comma-separated tokens.
Fields fieldsOf(const KeldrinStateData& r) {
  return {r.getStateDataType(),
          r.getMaxConnections(),
          r.getExistingConnections(),
          r.getMaxNumberOfInUseAttempts(),
          r.getTimesAtConnMaxSinceLastPCFCheck(),
          r.getFrequencyOfPCFChecks(),
          r.getEventFlag(),
          r.getWarnThreshold(),
          r.getEventState(),
          r.getTraceLevel(),
          r.getLogFileDirectory(),
          r.getLogFileName(),
          r.getEventQueue()};
}

// The reading alone: the trace line it also leaves is the trace test's.
int parse(const std::string& text, KeldrinStateData& record, std::string& error) {
  // Passes the string's size, not a NUL terminator, so texts with embedded NULs reach the parser
  // whole.
  return parseStateDataWithoutTrace(record, text.data(), text.size(), error);
}

// The text up to its numeric fields; each test appends the rest.
const std::string kNumbers = "B,1,2,3,4,5,6,7,8,9,";

}  // namespace

using namespace std::string_literals;

// Empty, bare "+" and bare "-" numbers read as 0. Leading zeros and signs are accepted, and the
// full int32 range is read. Only the first character of the type is kept, so "Volatile" gives "V".
// Tokens after the queue are ignored, and the queue alone may lack its closing comma.
TEST(StateDataTextTest, ReadsEveryFieldInTextOrder) {
  struct Case {
    std::string text;
    Fields expected;
  };
  const std::vector<Case> cases = {
      {"X,1,2,3,4,5,6,7,8,9,dir,file,queue,",
       {"X", 1, 2, 3, 4, 5, 6, 7, 8, 9, "dir", "file", "queue"}},
      {"B,,+,-,+7,-1,007,-2147483648,2147483647,0,,,,",
       {"B", 0, 0, 0, 7, -1, 7, INT32_MIN, INT32_MAX, 0, "", "", ""}},
      {"V,1,2,3,4,5,6,7,8,9,d,f,ending without delimiter",
       {"V", 1, 2, 3, 4, 5, 6, 7, 8, 9, "d", "f", "ending without delimiter"}},
      {"V,1,2,3,4,5,6,7,8,9,d,f,q,ignored,x,", {"V", 1, 2, 3, 4, 5, 6, 7, 8, 9, "d", "f", "q"}},
      {",1,2,3,4,5,6,7,8,9,d,f,", {"", 1, 2, 3, 4, 5, 6, 7, 8, 9, "d", "f", ""}},
      {"Volatile,1,2,3,4,5,6,7,8,9,d,f,q,", {"V", 1, 2, 3, 4, 5, 6, 7, 8, 9, "d", "f", "q"}},
      {"B,0000000000000000000012,0,0,0,0,0,0,0,0,c:\\a b,#x,Q\"1\",",
       {"B", 12, 0, 0, 0, 0, 0, 0, 0, 0, "c:\\a b", "#x", "Q\"1\""}},
      {"B,000000000007,-00000000000001,+00000000000009,0,0,0,0,0,0,,,,",
       {"B", 7, -1, 9, 0, 0, 0, 0, 0, 0, "", "", ""}},
      // The exit reads each text field as a C string: it ends at its first NUL.
      {"B,1,2,3,4,5,6,7,8,9,a\0z,\0name,q\0\0,"s, {"B", 1, 2, 3, 4, 5, 6, 7, 8, 9, "a", "", "q"}},
      {"V,1,2,3,4,5,6,7,8,9,d,f,QUEUE\0without last delimiter"s,
       {"V", 1, 2, 3, 4, 5, 6, 7, 8, 9, "d", "f", "QUEUE"}},
      {"\0,1,2,3,4,5,6,7,8,9,d,f,q,"s, {"", 1, 2, 3, 4, 5, 6, 7, 8, 9, "d", "f", "q"}},
  };
  // A fresh record for each case, so no field can carry over from an earlier case.
  for (const Case& c : cases) {
    KeldrinStateData record;
    std::string error;
    EXPECT_EQ(parse(c.text, record, error), 0) << c.text << ": " << error;
    EXPECT_EQ(fieldsOf(record), c.expected) << c.text;
  }
}

// Every failure returns 8. A missing delimiter before the queue gives "Incomplete State data
// String" quoting the whole text. A bad number names its field and quotes its token, even when no
// comma follows it, as in "B,x". Blanks, tabs, doubled signs and values one past the int32 range
// all count as not numeric.
TEST(StateDataTextTest, EveryFailureHasItsText) {
  struct Case {
    std::string text;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"", "Incomplete State data String: <>"},
      {"B", "Incomplete State data String: <B>"},
      {"B,10", "Incomplete State data String: <B,10>"},
      {"B,1,2,3,4,5,6,7,8,9", "Incomplete State data String: <B,1,2,3,4,5,6,7,8,9>"},
      {kNumbers + "dir", "Incomplete State data String: <" + kNumbers + "dir>"},
      {kNumbers + "dir,file", "Incomplete State data String: <" + kNumbers + "dir,file>"},
      {"B,x,", "MaxConnections in delimited state data is not numeric: <x>"},
      {"B, 5,", "MaxConnections in delimited state data is not numeric: < 5>"},
      {"B,x", "MaxConnections in delimited state data is not numeric: <x>"},
      {"B,2147483648,", "MaxConnections in delimited state data is not numeric: <2147483648>"},
      {"B,1,-2147483649,",
       "Existing Connections in delimited state data is not numeric: <-2147483649>"},
      {"B,1,2,3x,", "MaxNumberOfInUseAttempts in delimited state data is not numeric: <3x>"},
      {"B,1,2,3,+-4,",
       "lTimesAtConnMaxSinceLastPCFCheck in delimited state data is not numeric: <+-4>"},
      {"B,1,2,3,4,5 ,", "FrequencyOfPCFChecks in delimited state data is not numeric: <5 >"},
      {"B,1,2,3,4,5,yes,", "EventFlag in delimited state data is not numeric: <yes>"},
      {"B,1,2,3,4,5,6,\t7,", "WarnThreshold in delimited state data is not numeric: <\t7>"},
      {"B,1,2,3,4,5,6,7,WARN,", "EventState in delimited state data is not numeric: <WARN>"},
      {"B,1,2,3,4,5,6,7,8,info,x,y,z,",
       "TraceLevel in delimited state data is not numeric: <info>"},
      // A reason is written as a C string: the quoted text ends at its first
      // NUL, so no NUL byte ever reaches an error text.
      {"B\0"s, "Incomplete State data String: <B>"},
      {"B,1\0,0,1,0,1,0,0,0,0,a,b,c,"s,
       "MaxConnections in delimited state data is not numeric: <1>"},
      {"B,1,2,\0x,"s, "MaxNumberOfInUseAttempts in delimited state data is not numeric: <>"},
      {kNumbers + "d\0ir,file"s, "Incomplete State data String: <" + kNumbers + "d>"},
  };
  for (const Case& c : cases) {
    KeldrinStateData record;
    std::string error;
    EXPECT_EQ(parse(c.text, record, error), 8) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// A failed parse does not clear the record: fields stored before the failure stay, as the second
// parse shows with file and trace level set and only the queue's delimiter test left.
TEST(StateDataTextTest, FailureKeepsTheFieldsReadSoFar) {
  KeldrinStateData record;
  std::string error;
  ASSERT_EQ(parse("B,10", record, error), 8);
  EXPECT_EQ(record.getStateDataType(), "B");
  EXPECT_EQ(record.getMaxConnections(), 10) << "checked and stored before the delimiter test";
  ASSERT_EQ(parse("V,1,2,3,4,5,6,7,8,9,dir,file", record, error), 8);
  EXPECT_EQ(record.getLogFileName(), "file");
  EXPECT_EQ(record.getTraceLevel(), 9);
}

// Cutting the 30-character text by 4 drops "EUE,", so the queue is read without its delimiter as
// "QU". A length of 5 leaves "B,1,2", which fails and is quoted as exactly those five characters.
TEST(StateDataTextTest, ReadsOnlyTheGivenLength) {
  const std::string text = "B,1,2,3,4,5,6,7,8,9,d,f,QUEUE,";
  KeldrinStateData record;
  std::string error;
  EXPECT_EQ(parseStateDataWithoutTrace(record, text.data(), text.size() - 4, error), 0);
  EXPECT_EQ(record.getEventQueue(), "QU");
  EXPECT_EQ(parseStateDataWithoutTrace(record, text.data(), 5, error), 8);
  EXPECT_EQ(error, "Incomplete State data String: <B,1,2>");
}

// The directory and file name are cut to 256 characters and the queue to 48, whether or not the
// queue has its closing comma.
TEST(StateDataTextTest, OverLongTokensNeverPassTheirField) {
  const std::string directory(300, 'd');
  const std::string fileName(257, 'f');
  const std::string queue(60, 'q');
  KeldrinStateData record;
  std::string error;
  ASSERT_EQ(parse(kNumbers + directory + "," + fileName + "," + queue + ",", record, error), 0)
      << error;
  EXPECT_EQ(record.getLogFileDirectory(), std::string(256, 'd'));
  EXPECT_EQ(record.getLogFileName(), std::string(256, 'f'));
  EXPECT_EQ(record.getEventQueue(), std::string(48, 'q'));

  // Here the queue has no trailing comma, and it is still cut to 48.
  ASSERT_EQ(parse(kNumbers + "d,f," + queue, record, error), 0) << error;
  EXPECT_EQ(record.getEventQueue(), std::string(48, 'q'));

  // Cut to the field first or at the NUL first, the shorter wins.
  ASSERT_EQ(parse(kNumbers + directory + "\0tail,x\0"s + fileName + "," + queue, record, error), 0)
      << error;
  // The directory ends at 256 characters before its NUL is reached, while the file name "x" ends
  // at its NUL long before 256.
  EXPECT_EQ(record.getLogFileDirectory(), std::string(256, 'd'));
  EXPECT_EQ(record.getLogFileName(), "x");
  EXPECT_EQ(record.getEventQueue(), std::string(48, 'q'));
}

// The error text is limited to 999 characters. When the quoted token would overflow, the token is
// cut and the closing '>' is still written.
TEST(StateDataTextTest, LongErrorTextsAreCutToTheErrorBuffer) {
  const std::string incompletePrefix = "Incomplete State data String: <";
  const std::string notNumericPrefix = "MaxConnections in delimited state data is not numeric: <";
  KeldrinStateData record;
  std::string error;
  ASSERT_EQ(parse("B," + std::string(2000, '7') + ",", record, error), 8);
  EXPECT_EQ(error, notNumericPrefix + std::string(999 - notNumericPrefix.size() - 1, '7') + ">");

  const std::string noDelimiter = "B" + std::string(2000, 'x');
  ASSERT_EQ(parse(noDelimiter, record, error), 8);
  // A prefix of 31 characters plus 967 quoted characters plus '>' makes 999. That is also
  // kMaxStateDataErrorLength, so the 967-character shortEnough text below just fits uncut.
  EXPECT_EQ(error,
            incompletePrefix + noDelimiter.substr(0, 999 - incompletePrefix.size() - 1) + ">");
  EXPECT_EQ(error.size(), kMaxStateDataErrorLength);

  const std::string shortEnough = "B" + std::string(966, 'x');
  ASSERT_EQ(parse(shortEnough, record, error), 8);
  EXPECT_EQ(error, incompletePrefix + shortEnough + ">");
}

// Values set through setters, formatted by format() and parsed back must match field for field.
// The type must come back as "B", the letter format() writes. The counters left unset keep their
// defaults on both sides.
TEST(StateDataTextTest, FormatThenParseGivesBackEveryField) {
  const TraceFileRestorer trace(kStateDataTracePath);
  struct Record {
    int32_t maxConnections, inUseAttempts, pcfFrequency, eventFlag, warnThreshold, eventState,
        traceLevel;
    std::string directory, fileName, eventQueue;
  };
  const std::vector<Record> records = {
      {10, 5, 1, 3, 8, 0, 1, "c:\\logs", "exit.log", "EVENTS.Q"},
      {-1, -20, 0, -3, INT32_MIN, 16, INT32_MAX, "", "", ""},
      {INT32_MAX, INT32_MAX, INT32_MIN, 1, 1, 8, 3, std::string(256, 'D'), std::string(256, 'F'),
       std::string(48, 'Q')},
  };
  for (const Record& r : records) {
    KeldrinStateData written;
    written.setMaxConnections(r.maxConnections);
    written.setMaxNumberOfInUseAttempts(r.inUseAttempts);
    written.setFrequencyOfPCFChecks(r.pcfFrequency);
    written.setEventFlag(r.eventFlag);
    written.setWarnThreshold(r.warnThreshold);
    written.setEventState(r.eventState);
    written.setTraceLevel(r.traceLevel);
    written.setLogFileDirectory(r.directory);
    written.setLogFileName(r.fileName);
    written.setEventQueue(r.eventQueue);
    const std::string text = written.format();
    // The third record uses the longest strings each field keeps and extreme numbers, so the
    // formatted text must still fit kMaxStateDataTextLength.
    ASSERT_LE(text.size(), kMaxStateDataTextLength);

    KeldrinStateData read;
    read.parse(text.data(), text.size());
    Fields expected = fieldsOf(written);
    expected.type = "B";
    EXPECT_EQ(fieldsOf(read), expected) << text;
  }
}

TEST(StateDataTextTest, CountersAndTypeLetterSurviveAReadWriteCycle) {
  // Nine "-2147483648," of 12 characters, plus "V," and the 257, 257 and 49 characters of the text
  // fields with their commas, make 673 characters. The assertion ties that to
  // kMaxStateDataTextLength.
  const std::string longest =
      "V,-2147483648,-2147483648,-2147483648,-2147483648,-2147483648,"
      "-2147483648,-2147483648,-2147483648,-2147483648," +
      std::string(256, 'd') + "," + std::string(256, 'f') + "," + std::string(48, 'q') + ",";
  ASSERT_EQ(longest.size(), kMaxStateDataTextLength);
  for (const std::string& text : {longest, std::string("V,1,2,3,4,5,6,7,8,9,d,f,q,")}) {
    KeldrinStateData record;
    std::string error;
    ASSERT_EQ(parse(text, record, error), 0) << error;
    // formatStateData writes the given letter in place of the record's own type, and otherwise
    // reproduces the parsed text byte for byte, trailing comma included.
    EXPECT_EQ(formatStateData(record, 'V'), text);
    EXPECT_EQ(formatStateData(record, 'B'), "B" + text.substr(1)) << "the given letter is used";
  }
}

// nextToken returns true and moves the position past the comma when it finds one, and the limit
// then does not cut the token. Without a comma it returns false and leaves the position. The token
// is then the rest of the text cut to the limit: three characters give "cde".
TEST(StateDataTextTest, NextTokenStopsAtDelimiterOrCutsTheRest) {
  const std::string text = "ab,,cdef";
  StateDataCursor cursor{text.data(), text.size()};
  std::string token;
  EXPECT_TRUE(nextToken(cursor, 1, token));
  EXPECT_EQ(token, "ab") << "a delimited token is never cut here";
  EXPECT_EQ(cursor.position, 3u);
  EXPECT_TRUE(nextToken(cursor, 10, token));
  EXPECT_EQ(token, "");
  EXPECT_EQ(cursor.position, 4u);
  EXPECT_FALSE(nextToken(cursor, 3, token));
  EXPECT_EQ(token, "cde");
  EXPECT_EQ(cursor.position, 4u) << "without a delimiter the position stays";
  EXPECT_FALSE(nextToken(cursor, 10, token));
  EXPECT_EQ(token, "cdef");

  // A null buffer of length 0 yields an empty token and false.
  StateDataCursor empty{nullptr, 0};
  EXPECT_FALSE(nextToken(empty, 10, token));
  EXPECT_EQ(token, "");
}
