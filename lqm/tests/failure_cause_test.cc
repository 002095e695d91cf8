/*
 * Tests that failures name their real cause: a delete racing another delete, a damaged database, a
 * manager without its lock directory, and a file system out of inodes. The first three are driven
 * through runLqm and QueueManager in this process. The inode case runs in a forked child with its
 * own mount namespace, and a small tmpfs there is the data root. That child reports each failing
 * step through its exit status, and the parent turns the status into a pass, a failure or a skip.
 */
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "data_root.h"
#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {
namespace {

namespace fs = std::filesystem;

using FailureCauseTest = DataRootTest;

// In each of 10 rounds, two deletes of the same fresh manager race. Connects made meanwhile must
// either succeed or report a name error.
TEST_F(FailureCauseTest, RacingADeleteIsNoSuchQueueManager) {
  for (int round = 0; round < 10; ++round) {
    std::string name = "RACE" + std::to_string(round);
    ASSERT_EQ(runLqm({"create", name}).status, 0);
    CommandResult first, second;
    std::thread other([&] { first = runLqm({"delete", name}); });
    // This delete runs on the test thread, so the connects below start once it returns, possibly
    // while the other delete is still running.
    second = runLqm({"delete", name});
    // Connects meanwhile find it or find none, never a storage failure.
    for (int i = 0; i < 20; ++i) {
      QueueManager manager;
      manager.setName(name);
      if (manager.connect()) continue;
      EXPECT_EQ(manager.reasonCode(), MQRC_Q_MGR_NAME_ERROR) << manager.errorText();
    }
    other.join();
    // The sum of the two comparisons counts the successful deletes, and it must be exactly one.
    EXPECT_EQ((first.status == 0) + (second.status == 0), 1) << first.err << second.err;
    for (const CommandResult& result : {first, second}) {
      if (result.status == 0) continue;
      EXPECT_NE(result.err.find("does not exist"), std::string::npos) << result.err;
    }
  }
}

TEST_F(FailureCauseTest, ListShowsTheReadableAndNamesTheCauseOfTheOthers) {
  ASSERT_EQ(runLqm({"create", "DAMAGED"}).status, 0);
  ASSERT_EQ(runLqm({"create", "LOCKLESS"}).status, 0);
  fs::path managers = DataRoot::fromEnvironment().managersDir();
  // The database file and its log: what the last close left in the log is
  // part of the database.
  fs::path damaged = DataRoot::databaseFile(managers / "DAMAGED");
  // 8192 bytes of 'x' replace the file's contents, so it is no longer a SQLite database.
  std::ofstream(damaged, std::ios::trunc) << std::string(8192, 'x');
  fs::remove(damaged.string() + "-wal");
  fs::remove(managers / "LOCKLESS" / "locks");
  CommandResult listed = runLqm({"list"});
  EXPECT_EQ(listed.status, 1);
  std::string rows;  // the table with its padding squeezed to one blank
  for (char c : listed.out) {
    // A blank is kept only if the last kept character is not a blank, and a leading blank is
    // dropped. For example, "QM   running" becomes "QM running".
    if (c != ' ' || rows.empty() || rows.back() != ' ') rows += c;
  }
  // list exits 1 but still prints every row, and the readable QM is among them.
  EXPECT_EQ(rows, "DAMAGED unreadable\nLOCKLESS unreadable\nQM running (default)\n");
  EXPECT_NE(listed.err.find("DAMAGED: "), std::string::npos) << listed.err;
  EXPECT_NE(listed.err.find("not a database"), std::string::npos) << listed.err;
  EXPECT_NE(listed.err.find("lost its lock directory"), std::string::npos) << listed.err;

  QueueManager manager;
  manager.setName("LOCKLESS");
  // The library reports the missing lock directory as an unexpected error, and its text names the
  // cause.
  EXPECT_FALSE(manager.connect());
  EXPECT_EQ(manager.reasonCode(), MQRC_UNEXPECTED_ERROR);
  EXPECT_NE(manager.errorText().find("lost its lock directory"), std::string::npos);
}

// The child exits with this status when it cannot set up a private mount namespace; the test then
// skips.
constexpr int kCannotMount = 77;

// In a private mount namespace, a file system that runs out of inodes while
// lock files are made: the open says the storage is full.
[[noreturn]] void runOutOfInodes(const fs::path& mountPoint) {
  // Making / recursively private keeps the tmpfs mount from spreading outside the new namespace.
  // The tmpfs is limited to 40 inodes.
  if (::unshare(CLONE_NEWNS) != 0 ||
      ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=8m,nr_inodes=40") != 0) {
    ::_exit(kCannotMount);
  }
  ::setenv("LQM_ROOT", (mountPoint / "data").c_str(), 1);
  if (runLqm({"create", "FULL", "--default"}).status != 0) ::_exit(10);
  // All 60 queues must still be defined. The opens below then make lock files until the inodes run
  // out.
  for (int i = 0; i < 60; ++i) {
    if (runLqm({"define", "Q" + std::to_string(i)}).status != 0) ::_exit(11);
  }
  for (int i = 0; i < 60; ++i) {
    Session session;
    if (session.open("Q" + std::to_string(i), MQOO_INPUT_SHARED)) continue;
    // The first failing open must report storage full with the system's "No space left" text. Exit
    // 14 means all 60 opened.
    if (session.queue.reasonCode() != MQRC_STORAGE_MEDIUM_FULL) ::_exit(12);
    if (session.queue.errorText().find("No space left") == std::string::npos) ::_exit(13);
    ::_exit(0);
  }
  ::_exit(14);
}

TEST_F(FailureCauseTest, NoInodeForALockFileIsStorageMediumFull) {
  fs::path mountPoint = root_ / "small";
  fs::create_directories(mountPoint);
  // Forking limits the namespace and the mount to the child, so the test process and its data root
  // are untouched.
  pid_t child = ::fork();
  if (child == 0) runOutOfInodes(mountPoint);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == kCannotMount) GTEST_SKIP() << "no private mount namespace here";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see runOutOfInodes for the step";
}

}  // namespace
}  // namespace lqm::test
