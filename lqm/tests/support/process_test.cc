#include "support/process.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// More than a pipe holds on both outputs at once: a runner that drained one
// before the other would wait forever.
TEST(ProcessTest, LargeOutputOnBothStreamsIsCollectedWhole) {
  CommandResult result = runShell(
      "i=0; while [ $i -lt 2000 ]; do"
      " echo 'to standard error, a line of some length to fill the pipe quickly' >&2;"
      " echo out; i=$((i+1)); done; exit 3",
      "/");
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.out.size(), 2000u * 4);
  EXPECT_EQ(result.err.size(), 2000u * 66);
}

TEST(ProcessTest, ABackgroundCommandIsReadyOnlyWhenItPrintsTheLine) {
  BackgroundCommand ready({"/bin/sh", "-c", "echo starting; echo held; sleep 60"}, "", "held");
  EXPECT_TRUE(ready.ready());
  BackgroundCommand ended("echo other; exit 0", "/", "held");
  EXPECT_FALSE(ended.ready());
}

}  // namespace
