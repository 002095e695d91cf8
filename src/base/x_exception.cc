/*
 * Builds the program's exceptions: the text-only form gets code 0 and sub-code 0, check failures
 * get code 8, and getFullText joins location, codes and text into one line.
 */
#include "base/x_exception.h"

#include <utility>

X_Exception::X_Exception(std::string text) : X_Exception(0, 0, std::move(text)) {}

X_Exception::X_Exception(int32_t code, int32_t subCode, std::string text)
    : code_(code), subCode_(subCode), text_(std::move(text)) {}

X_Exception::X_Exception(int32_t code, int32_t subCode, std::string text, std::string location)
    : code_(code), subCode_(subCode), text_(std::move(text)), location_(std::move(location)) {}

X_Exception checkFailure(std::string text, std::string location) {
  return X_Exception(8, 0, std::move(text), std::move(location));
}

void raiseCheckFailure(std::string text, std::string location) {
  throw checkFailure(std::move(text), std::move(location));
}

std::string X_Exception::getFullText() const {
  std::string full;
  // Without a location the text starts at "Code=", e.g. "Code=8  SubCode=0  Text=..."; with one,
  // the location and a blank come first.
  if (!location_.empty()) full = location_ + " ";
  full += "Code=" + std::to_string(code_);
  full += "  SubCode=" + std::to_string(subCode_);
  full += "  Text=" + text_;
  return full;
}
