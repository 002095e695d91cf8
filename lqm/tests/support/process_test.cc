#include "support/process.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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

// Running, and not only waiting to be reaped by whoever inherited it.
bool running(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return false;
  // The state letter follows the command name, which is in parentheses.
  const size_t name = line.rfind(')');
  return name != std::string::npos && name + 2 < line.size() && line[name + 2] != 'Z';
}

// What a killed command started goes with it: a child left running would
// keep the test's output open, and whoever reads that output would wait for it.
TEST(ProcessTest, AKillTakesWhatTheCommandStartedWithIt) {
  std::string directory = (std::filesystem::temp_directory_path() / "process-XXXXXX").string();
  ASSERT_NE(::mkdtemp(directory.data()), nullptr);
  const std::string pidFile = directory + "/pid";
  BackgroundCommand command(
      {"/bin/sh", "-c", "sleep 60 & echo $! > " + pidFile + "; echo held; wait"}, "", "held");
  ASSERT_TRUE(command.ready());
  pid_t sleeper = 0;
  std::ifstream(pidFile) >> sleeper;
  std::filesystem::remove_all(directory);
  ASSERT_GT(sleeper, 0);
  EXPECT_TRUE(running(sleeper));
  command.kill();
  // The signal is sent at once; the state shows it a moment later.
  for (int i = 0; i < 200 && running(sleeper); ++i) ::usleep(10000);
  EXPECT_FALSE(running(sleeper));
  if (running(sleeper)) ::kill(sleeper, SIGKILL);
}

}  // namespace
