// The program's one exception type. Thrown and caught by value.
#pragma once

#include <cstdint>
#include <string>

class X_Exception {
 public:
  // A failed connect: code 0.
  explicit X_Exception(std::string text);
  X_Exception(int32_t code, int32_t subCode, std::string text);
  // Only the argument parser names a location ("X_ArgumentParser::...").
  X_Exception(int32_t code, int32_t subCode, std::string text, std::string location);
  X_Exception(const X_Exception&) = default;
  X_Exception& operator=(const X_Exception&) = default;
  virtual ~X_Exception() = default;

  int32_t code() const { return code_; }
  int32_t subCode() const { return subCode_; }
  const std::string& text() const { return text_; }
  const std::string& location() const { return location_; }

  // "[location ]Code=<code>  SubCode=<subCode>  Text=<text>"
  std::string getFullText() const;

 private:
  int32_t code_;
  int32_t subCode_;
  std::string text_;
  std::string location_;
};

// What the program's own checks raise: code 8, sub-code 0.
X_Exception checkFailure(std::string text, std::string location = {});
[[noreturn]] void raiseCheckFailure(std::string text, std::string location = {});
