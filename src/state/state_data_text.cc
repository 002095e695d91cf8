#include "state/state_data_text.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "base/decimal_number.h"
#include "state/c_string.h"
#include "state/state_data_trace.h"

namespace {

// Capacities of a token taken without a delimiter after it.
constexpr size_t kTypeCapacity = 1;
constexpr size_t kNumberCapacity = 10;

// prefix + "<" + quoted + ">", the quoted text cut so that the whole stays
// within the reader's error buffer. The quoted text is written as a C string,
// so it ends at its first NUL and no NUL byte ever reaches the output.
std::string quotedError(std::string_view prefix, std::string_view quoted) {
  const size_t room = kMaxStateDataErrorLength - prefix.size() - 2;
  std::string error(prefix);
  error += '<';
  error.append(cString(quoted).substr(0, room));
  error += '>';
  return error;
}

// A text field as the exit reads it: up to its first NUL, and never past the
// field's capacity.
std::string textField(std::string_view token, size_t capacity) {
  return std::string(cString(token).substr(0, capacity));
}

struct NumericField {
  int32_t KeldrinStateData::*field;
  const char* notNumeric;
};

}  // namespace

std::string formatStateData(const KeldrinStateData& record, char typeLetter) {
  const int32_t numbers[] = {record.MaxConnections,
                             record.ExistingConnections,
                             record.MaxNumberOfInUseAttempts,
                             record.TimesAtConnMaxSinceLastPCFCheck,
                             record.FrequencyOfPCFChecks,
                             record.EventFlag,
                             record.WarnThreshold,
                             record.EventState,
                             record.TraceLevel};
  std::string text;
  text.reserve(kMaxStateDataTextLength);
  text += typeLetter;
  text += kStateDataDelimiter;
  for (int32_t number : numbers) {
    text += std::to_string(number);
    text += kStateDataDelimiter;
  }
  for (const std::string* field :
       {&record.LogFileDirectory, &record.LogFileName, &record.EventQueue}) {
    text += *field;
    text += kStateDataDelimiter;
  }
  return text;
}

int parseStateData(KeldrinStateData& record, const char* text, size_t length,
                   std::string& errorText) {
  appendStateDataTrace(kStateDataTracePath);
  return parseStateDataWithoutTrace(record, text, length, errorText);
}

int parseStateDataWithoutTrace(KeldrinStateData& record, const char* text, size_t length,
                               std::string& errorText) {
  const auto incomplete = [&] {
    errorText = quotedError("Incomplete State data String: ", std::string_view(text, length));
    return 8;
  };

  StateDataCursor cursor{text, length};
  std::string token;
  bool delimited = nextToken(cursor, kTypeCapacity, token);
  record.StateDataType = token.empty() ? '\0' : token.front();
  if (!delimited) return incomplete();

  // The texts are the exit's own, kept letter for letter: the spacing of
  // "Existing Connections" and the stray "l" of "lTimesAtConn..." included.
  static const NumericField kNumericFields[] = {
      {&KeldrinStateData::MaxConnections,
       "MaxConnections in delimited state data is not numeric: "},
      {&KeldrinStateData::ExistingConnections,
       "Existing Connections in delimited state data is not numeric: "},
      {&KeldrinStateData::MaxNumberOfInUseAttempts,
       "MaxNumberOfInUseAttempts in delimited state data is not numeric: "},
      {&KeldrinStateData::TimesAtConnMaxSinceLastPCFCheck,
       "lTimesAtConnMaxSinceLastPCFCheck in delimited state data is not numeric: "},
      {&KeldrinStateData::FrequencyOfPCFChecks,
       "FrequencyOfPCFChecks in delimited state data is not numeric: "},
      {&KeldrinStateData::EventFlag, "EventFlag in delimited state data is not numeric: "},
      {&KeldrinStateData::WarnThreshold, "WarnThreshold in delimited state data is not numeric: "},
      {&KeldrinStateData::EventState, "EventState in delimited state data is not numeric: "},
      {&KeldrinStateData::TraceLevel, "TraceLevel in delimited state data is not numeric: "},
  };
  // The numeric check comes before the delimiter check, so a last number
  // without its delimiter is stored before the text is found incomplete. A
  // delimited number is read whole and range-checked: cut to the reader's
  // capacity, 000000000007 would read as 0.
  for (const NumericField& numeric : kNumericFields) {
    delimited = nextToken(cursor, kNumberCapacity, token);
    const std::optional<int32_t> value = parseDecimalNumber(token);
    if (!value) {
      errorText = quotedError(numeric.notNumeric, token);
      return 8;
    }
    record.*numeric.field = *value;
    if (!delimited) return incomplete();
  }

  // An over-long text is cut to its field, whether a delimiter follows or not.
  delimited = nextToken(cursor, KeldrinStateData::kMaxLogFileDirectory, token);
  record.LogFileDirectory = textField(token, KeldrinStateData::kMaxLogFileDirectory);
  if (!delimited) return incomplete();
  delimited = nextToken(cursor, KeldrinStateData::kMaxLogFileName, token);
  record.LogFileName = textField(token, KeldrinStateData::kMaxLogFileName);
  if (!delimited) return incomplete();
  // The last field needs no delimiter; anything after it is ignored.
  nextToken(cursor, KeldrinStateData::kMaxEventQueue, token);
  record.EventQueue = textField(token, KeldrinStateData::kMaxEventQueue);
  return 0;
}

bool nextToken(StateDataCursor& cursor, size_t capacity, std::string& token) {
  if (cursor.position >= cursor.length) {
    token.clear();
    return false;
  }
  const char* start = cursor.text + cursor.position;
  const size_t remaining = cursor.length - cursor.position;
  const void* delimiter = std::memchr(start, kStateDataDelimiter, remaining);
  if (delimiter == nullptr) {
    token.assign(start, std::min(remaining, capacity));
    return false;
  }
  const size_t size = static_cast<const char*>(delimiter) - start;
  token.assign(start, size);
  cursor.position += size + 1;
  return true;
}
