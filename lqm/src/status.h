// The result of an internal operation: a reason code with the platform's
// values (0 = success) and, on failure, a message for people.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace lqm {

class Status {
 public:
  Status() = default;
  static Status Ok() { return Status(); }
  static Status Error(int32_t reason, std::string message) {
    return Status(reason, std::move(message));
  }

  bool ok() const { return reason_ == 0; }
  int32_t reason() const { return reason_; }
  const std::string& message() const { return message_; }

 private:
  Status(int32_t reason, std::string message) : reason_(reason), message_(std::move(message)) {}

  int32_t reason_ = 0;
  std::string message_;
};

}  // namespace lqm
