/*
 * Formats and parses the state record and checks text fields before they are stored. Each setter
 * cuts the value at its first NUL, then raises when the rest is longer than its maximum or holds
 * the state data delimiter. The field is assigned only after both checks pass, so a set that
 * raises leaves the old value.
 */
#include "state/keldrin_state_data.h"

#include "base/x_exception.h"
#include "state/c_string.h"
#include "state/state_data_text.h"

namespace {

// The length check comes first, so an over-long value is reported by its
// length even when it also holds a comma.
void checkTextValue(const std::string& value, size_t maximum, const std::string& lengthText,
                    const std::string& commaText) {
  if (value.size() > maximum) {
    // With a maximum of 8, a 10-character value reads "... value is 10 characters long. Maximum
    // allowed is 8".
    raiseCheckFailure(lengthText + std::to_string(value.size()) +
                      " characters long. Maximum allowed is " + std::to_string(maximum));
  }
  if (value.find(kStateDataDelimiter) != std::string::npos) {
    // The whole value follows the text, so the reader sees where the delimiter is.
    raiseCheckFailure(commaText + value);
  }
}

}  // namespace

std::string KeldrinStateData::format() const {
  return formatStateData(*this, 'B');
}

void KeldrinStateData::parse(const char* text, size_t length) {
  reset();
  std::string errorText;
  if (parseStateData(*this, text, length, errorText) != 0) {
    raiseCheckFailure("Error - Error parsing state data: " + errorText);
  }
}

std::string KeldrinStateData::getStateDataType() const {
  // A zero type gives an empty text rather than a one-character string holding NUL.
  return StateDataType == '\0' ? std::string() : std::string(1, StateDataType);
}

void KeldrinStateData::setLogFileDirectory(const std::string& value) {
  // The rest of a value after a NUL would reach the message and cut it short there.
  const std::string text(cString(value));
  checkTextValue(text, kMaxLogFileDirectory,
                 "KeldrinStateData::setLogFileDirectory. Error - logFileDirectory value is ",
                 "Error - LogFileDirectory value must not contain a comma: ");
  LogFileDirectory = text;
}

void KeldrinStateData::setLogFileName(const std::string& value) {
  const std::string text(cString(value));
  checkTextValue(text, kMaxLogFileName,
                 "KeldrinStateData::setLogFileName. Error - logFileName value is ",
                 "Error - LogFileName value must not contain a comma: ");
  LogFileName = text;
}

void KeldrinStateData::setEventQueue(const std::string& value) {
  const std::string text(cString(value));
  checkTextValue(text, kMaxEventQueue, "Error - eventQueue value is ",
                 "Error - EventQueue value must not contain a comma: ");
  EventQueue = text;
}
