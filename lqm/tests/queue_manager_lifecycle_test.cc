/*
 * Tests of creating and deleting queue managers through the lqm command, each run against the data
 * root that DataRootTest sets up. They cover a name too long for the file system being refused
 * without leaving anything behind, and a create or delete clearing out the staging directories of
 * killed runs while leaving locked ones. They also cover a delete that reports the files it could
 * not remove, a create that syncs around the rename that publishes it, connections that break once
 * their manager is deleted, and a create killed at any rename that is completed by running it
 * again. Tests that watch system calls use strace and are skipped where it is not installed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "data_root.h"
#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {
namespace {

namespace fs = std::filesystem;

using QueueManagerLifecycleTest = DataRootTest;

TEST_F(QueueManagerLifecycleTest, AQueueManagerThatCouldNotBeOpenedIsNeverCreated) {
  // Two long components: the data root alone is far from any limit of the
  // file system, but its longest names are not.
  fs::path deep = root_ / std::string(200, 'd') / std::string(200, 'e') / std::string(40, 'f');
  ::setenv("LQM_ROOT", deep.c_str(), 1);
  std::string longName(48, 'N');
  // Refused twice, so that the first refusal is shown to leave nothing that would change the
  // answer the second time.
  for (int attempt = 0; attempt < 2; ++attempt) {
    CommandResult refused = runLqm({"create", longName});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("shorter name or data root"), std::string::npos) << refused.err;
  }
  // Neither refusal left a manager directory under the deep root.
  EXPECT_FALSE(fs::exists(DataRoot(deep).managerDir(longName)));
  // The same deep root still takes a short name, and the new manager is used end to end. It is
  // made the default because the session below names no manager.
  ASSERT_EQ(runLqm({"create", "SHORT", "--default"}).status, 0);
  defineQueue("Q");
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_OUTPUT)) << session.queue.errorText();
  EXPECT_EQ(put(session.queue, "C", "fits"), 0);
}

TEST_F(QueueManagerLifecycleTest, WhatAKilledCreateOrDeleteLeftIsRemovedAndWorkInProgressIsNot) {
  fs::path staging = DataRoot::fromEnvironment().stagingDir();
  // A create's staging directory with a partial database in it, as a killed create would leave.
  fs::create_directories(staging / "create-dead01" / "locks");
  std::ofstream(staging / "create-dead01" / "queue_manager.db") << "half";
  // A delete's leftover, holding a whole manager directory with a 1 MiB (1 << 20 byte) database.
  fs::create_directories(staging / "delete-dead02" / "manager" / "locks");
  std::ofstream(staging / "delete-dead02" / "manager" / "queue_manager.db")
      << std::string(1 << 20, 'x');
  // This directory stands for a create still in progress: an exclusive flock is held on it until
  // the end of the test.
  fs::create_directories(staging / "create-alive3");
  int alive = ::open((staging / "create-alive3").c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(alive, 0);
  ASSERT_EQ(::flock(alive, LOCK_EX), 0);
  // A create and then a delete of OTHER each have to succeed while these leftovers are present.
  for (const char* command : {"create", "delete"}) {
    CommandResult done = runLqm({command, "OTHER"});
    EXPECT_EQ(done.status, 0) << done.err;
  }
  EXPECT_FALSE(fs::exists(staging / "create-dead01"));
  EXPECT_FALSE(fs::exists(staging / "delete-dead02"));
  // Still there, because the lock taken above is held until the close below.
  EXPECT_TRUE(fs::exists(staging / "create-alive3"));
  ::close(alive);
}

TEST_F(QueueManagerLifecycleTest, ADeleteWhoseCleanupFailsSaysSo) {
  ASSERT_EQ(runLqm({"create", "STUCK"}).status, 0);
  fs::path stuck = DataRoot::fromEnvironment().managerDir("STUCK") / "locks" / "stuck";
  // An empty file inside the manager's locks directory, to be made impossible to remove.
  std::ofstream(stuck) << "";
  // An immutable file cannot be removed, not even by root.
  int fd = ::open(stuck.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  int flags = 0;
  if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
    ::close(fd);
    // Skipped rather than failed where the file system keeps no inode flags.
    GTEST_SKIP() << "no file flags on this file system";
  }
  flags |= FS_IMMUTABLE_FL;
  if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) {
    ::close(fd);
    // Setting the immutable flag needs the privilege to do so, which the test may lack.
    GTEST_SKIP() << "cannot make a file immutable here";
  }
  // The delete runs while the file is immutable. The flag is cleared straight after so that the
  // fixture can remove the root later.
  CommandResult deleted = runLqm({"delete", "STUCK"});
  flags &= ~FS_IMMUTABLE_FL;
  ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
  ::close(fd);
  EXPECT_EQ(deleted.status, 1);
  EXPECT_NE(deleted.err.find("is deleted, but its files could not be removed"), std::string::npos)
      << deleted.err;
  // Although the delete failed to clean up, the manager is gone: list omits it and a connect to it
  // fails with a name error.
  EXPECT_EQ(runLqm({"list"}).out.find("STUCK"), std::string::npos);
  QueueManager manager;
  manager.setName("STUCK");
  EXPECT_FALSE(manager.connect());
  EXPECT_EQ(manager.reasonCode(), MQRC_Q_MGR_NAME_ERROR);
}

// A created queue manager is durable: its files are synced before the rename
// that makes it appear, and the directory that now holds it after.
TEST_F(QueueManagerLifecycleTest, CreateSyncsTheFilesThenTheDirectoryThatShowsIt) {
  if (::access("/usr/bin/strace", X_OK) != 0) GTEST_SKIP() << "needs strace";
  fs::path trace = root_ / "trace";
  // Only the calls that matter are traced: opens (to learn which fd is which directory), renames,
  // and syncs.
  CommandResult traced = runTraced({"-o", trace.string(), "-e",
                                    "trace=openat,rename,renameat,renameat2,fsync,fdatasync",
                                    LQM_BIN, "create", "SYNCED"});
  ASSERT_EQ(traced.status, 0) << traced.err;
  std::ifstream in(trace);
  std::string managers = (DataRoot::fromEnvironment().managersDir()).string();
  // Later opens that reuse an fd overwrite its entry, so a sync is matched with the directory most
  // recently opened on that fd.
  std::map<std::string, std::string> openedAs;  // fd -> path
  bool syncedBefore = false;
  bool renamed = false;
  bool directorySynced = false;
  for (std::string line; std::getline(in, line);) {
    // "PID  call(arguments) = result", the pid padded with blanks.
    size_t call = line.find_first_not_of(' ', line.find(' '));
    if (call == std::string::npos) continue;
    std::string rest = line.substr(call);
    // For a line such as openat(AT_FDCWD, "/r/managers", O_RDONLY|O_DIRECTORY) = 5, the quoted
    // path is stored under "5".
    if (rest.starts_with("openat(") && rest.find("O_DIRECTORY") != std::string::npos) {
      size_t quote = rest.find('"') + 1;
      std::string path = rest.substr(quote, rest.find('"', quote) - quote);
      openedAs[rest.substr(rest.rfind("= ") + 2)] = path;
    } else if (rest.starts_with("rename") &&
               rest.find(managers + "/SYNCED\"") != std::string::npos) {
      renamed = true;
    } else if ((rest.starts_with("fsync(") || rest.starts_with("fdatasync(")) &&
               rest.ends_with("= 0")) {
      // The text between the parentheses is the fd, so "fsync(5) = 0" gives "5".
      std::string fd = rest.substr(rest.find('(') + 1, rest.find(')') - rest.find('(') - 1);
      if (!renamed) syncedBefore = true;
      // A sync after the rename counts only if its fd was opened on the managers directory itself.
      if (renamed && openedAs[fd] == managers) directorySynced = true;
    }
  }
  EXPECT_TRUE(syncedBefore);
  EXPECT_TRUE(renamed);
  EXPECT_TRUE(directorySynced);
}

TEST_F(QueueManagerLifecycleTest, AConnectionToADeletedQueueManagerIsBroken) {
  defineQueue("Q");
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_OUTPUT | MQOO_INPUT_SHARED));
  ASSERT_EQ(put(session.queue, "C", "before"), MQRC_NONE);
  // QM is the manager the fixture created, and the one the session is connected to.
  ASSERT_EQ(runLqm({"delete", "QM"}).status, 0);
  EXPECT_EQ(put(session.queue, "C", "deleted"), MQRC_CONNECTION_BROKEN);
  // Made anew with a queue of the same name: still not this connection's.
  ASSERT_EQ(runLqm({"create", "QM", "--default"}).status, 0);
  defineQueue("Q");
  // Every later call on the old handles fails the same way: put under syncpoint, get, inhibit,
  // commit, and even disconnect.
  EXPECT_EQ(put(session.queue, "C", "again", MQPMO_SYNCPOINT), MQRC_CONNECTION_BROKEN);
  Message message;
  GetMessageOptions gmo;
  EXPECT_FALSE(session.queue.get(message, gmo));
  EXPECT_EQ(session.queue.reasonCode(), MQRC_CONNECTION_BROKEN);
  EXPECT_FALSE(session.queue.setInhibited(true, std::nullopt));
  EXPECT_EQ(session.queue.reasonCode(), MQRC_CONNECTION_BROKEN);
  EXPECT_FALSE(session.manager.commit());
  EXPECT_EQ(session.manager.reasonCode(), MQRC_CONNECTION_BROKEN);
  EXPECT_FALSE(session.manager.disconnect());
  EXPECT_EQ(session.manager.reasonCode(), MQRC_CONNECTION_BROKEN);
  // The new Q is empty, so nothing the old connection did reached the new manager.
  EXPECT_EQ(runLqm({"browse", "Q", "--json"}).out, "");
}

// The create is killed at each of its renames in turn (by a tracer that
// sends SIGKILL as the call begins); the same create run again completes
// it, and nothing of the killed one is left.
TEST_F(QueueManagerLifecycleTest, ACreateKilledAnywhereIsCompletedByRunningItAgain) {
  if (::access("/usr/bin/strace", X_OK) != 0) GTEST_SKIP() << "needs strace";
  DataRoot root = DataRoot::fromEnvironment();
  // strace's when=N sends SIGKILL at the Nth matching rename, so each pass kills the create one
  // rename later than the last.
  int when = 1;
  for (;; ++when) {
    // A new name each pass, so that a manager completed in an earlier pass cannot collide with
    // this one.
    std::string name = "KILLED" + std::to_string(when);
    std::string renames = "rename,renameat,renameat2";
    CommandResult killed =
        runTraced({"-e", "trace=" + renames, "-e",
                   "inject=" + renames + ":signal=SIGKILL:when=" + std::to_string(when), "-o",
                   "/dev/null", LQM_BIN, "create", name, "--default"});
    if (killed.status == 0) break;  // fewer renames than that: not killed
    // A process killed by a signal is reported as 128 plus the signal number, here 128 + 9 = 137.
    ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.err;
    CommandResult again = runLqm({"create", name, "--default"});
    EXPECT_EQ(again.status, 0) << "killed at rename " << when << ": " << again.err;
    CommandResult listed = runLqm({"list"});
    EXPECT_TRUE(
        std::regex_search(listed.out, std::regex("(^|\n)" + name + " +running +\\(default\\)")))
        << "killed at rename " << when << ":\n"
        << listed.out;
    // Neither the killed create nor its rerun may leave anything in staging.
    EXPECT_TRUE(fs::is_empty(root.stagingDir())) << "killed at rename " << when;
    // The root holds only its three entries; any other file there is something the killed create
    // left.
    for (const fs::directory_entry& entry : fs::directory_iterator(root.path())) {
      std::string file = entry.path().filename().string();
      EXPECT_TRUE(file == "default" || file == "managers" || file == "staging")
          << "killed at rename " << when << ": " << file << " left";
    }
  }
  // The loop breaks at one past the number of renames, so when > 2 means a kill happened at two or
  // more renames.
  EXPECT_GT(when, 2);
}

}  // namespace
}  // namespace lqm::test
