/*
 * Checks how X_Exception builds its full text from code, subcode, text and an optional location,
 * and that printLine writes its text and then a newline.
 */
#include "base/x_exception.h"

#include <gtest/gtest.h>

#include "base/print_line.h"

// The location, when given, leads followed by one blank; fields are split by two blanks, and the
// text-only constructor gives code 0 and subcode 0.
TEST(XExceptionTest, FullTextNamesLocationOnlyWhenGiven) {
  EXPECT_EQ(X_Exception(8, 0, "Error - No Parameter File value was specified").getFullText(),
            "Code=8  SubCode=0  Text=Error - No Parameter File value was specified");
  EXPECT_EQ(X_Exception(8, 0, "Error: No parameters", "X_ArgumentParser::loadFromMainArguments")
                .getFullText(),
            "X_ArgumentParser::loadFromMainArguments Code=8  SubCode=0  Text=Error: No parameters");
  EXPECT_EQ(X_Exception("MQConnect to QM1 failed").getFullText(),
            "Code=0  SubCode=0  Text=MQConnect to QM1 failed");
  EXPECT_EQ(X_Exception(-3, 12, "").getFullText(), "Code=-3  SubCode=12  Text=");
}

TEST(PrintLineTest, WritesTextAndLineEnd) {
  testing::internal::CaptureStdout();
  printLine("Queue name is KELDRIN.A ");
  printLine("");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Queue name is KELDRIN.A \n\n");
}
