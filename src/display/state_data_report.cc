/*
 * Prints a parsed state-data record as one labelled line per field: each label is padded with dots
 * to a fixed width, numbers are shown in decimal, and coded fields add their word in parentheses
 * after the number.
 */
#include "display/state_data_report.h"

#include "base/print_line.h"
#include "state/state_data_words.h"

namespace {

constexpr size_t kLabelWidth = 35;

void printField(const char* name, const std::string& value) {
  printLine(dottedLabel(name) + value);
}

void printNumber(const char* name, int32_t value) {
  printField(name, std::to_string(value));
}

void printCoded(const char* name, int32_t value, const std::string& word) {
  // A coded value of 2 whose word is W prints "2  (W)" after the label.
  printField(name, std::to_string(value) + "  (" + word + ")");
}

}  // namespace

std::string dottedLabel(const std::string& label) {
  // Appending 50 dots and cutting to 35 pads short names: "EventFlag" becomes its 9 letters
  // followed by 26 dots, and a name longer than 35 characters is cut.
  return (label + std::string(50, '.')).substr(0, kLabelWidth);
}

void showStateData(const MqMessage& message, KeldrinStateData& record) {
  // The same record is used for each message shown, so every field printed comes from this
  // message's parse.
  record.parse(message.data.data(), message.data.size());
  printField("StateDataType", record.getStateDataType());
  printNumber("MaxConnections", record.getMaxConnections());
  printNumber("ExistingConnections", record.getExistingConnections());
  printNumber("MaxNumberOfInUseAttempts", record.getMaxNumberOfInUseAttempts());
  printNumber("TimesAtConnMaxSinceLastPCFCheck", record.getTimesAtConnMaxSinceLastPCFCheck());
  printNumber("FrequencyOfPCFChecks", record.getFrequencyOfPCFChecks());
  printCoded("EventFlag", record.getEventFlag(), eventFlagWord(record.getEventFlag()));
  printNumber("WarnThreshold", record.getWarnThreshold());
  printCoded("EventState", record.getEventState(), eventStateWord(record.getEventState()));
  printCoded("TraceLevel", record.getTraceLevel(), traceLevelWord(record.getTraceLevel()));
  printField("LogFileDirectory", record.getLogFileDirectory());
  printField("LogFileName", record.getLogFileName());
  printField("EventQueue", record.getEventQueue());
}
