#include <gtest/gtest.h>

#include <stdexcept>

#include "app/run_program.h"
#include "base/x_exception.h"

namespace {

struct Case {
  std::function<int()> operation;
  int status;
  std::string output;
};

TEST(ReportFailures, OneLineAndAStatusPerWayOfEnding) {
  const std::vector<Case> cases = {
      {[] { return kExitSuccess; }, 0, ""},
      {[]() -> int { throw X_Exception(8, 0, "Error - x"); }, 1,
       "Ended with error: Code=8  SubCode=0  Text=Error - x\n"},
      {[]() -> int { throw X_Exception(8, 0, "Error: y", "X_ArgumentParser::getInternal"); }, 1,
       "Ended with error: X_ArgumentParser::getInternal Code=8  SubCode=0  Text=Error: y\n"},
      {[]() -> int { throw std::runtime_error("z"); }, 2, "???\n"},
      {[]() -> int { throw 42; }, 2, "???\n"},
  };
  for (const Case& c : cases) {
    testing::internal::CaptureStdout();
    const int status = reportFailures(c.operation);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output);
    EXPECT_EQ(status, c.status);
  }
}

}  // namespace
