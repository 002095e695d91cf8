/*
 * Tests that the lqm command and the library refuse, and never follow, symbolic links or
 * unexpected file types placed where a lock file, the manager directory, the database or the lock
 * directory should be. A data root that is a plain file must also be refused. The fixture defines
 * Q in QM and makes an "outside" directory under root_ that serves as the target of planted links.
 * Each case plants something, then checks both the library (open or connect reason) and the
 * command (exit status 1 plus error text). It then removes what it planted so the next case starts
 * clean. The last test runs only as root and acts as a second, unprivileged user to check
 * lock-file ownership and permission errors.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data_root.h"
#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {
namespace {

namespace fs = std::filesystem;

class DataRootSafetyTest : public DataRootTest {
 protected:
  // The base SetUp has to run first, because defineQueue and managerDir rely on the data root it
  // prepares.
  void SetUp() override {
    DataRootTest::SetUp();
    defineQueue("Q");
    manager_ = DataRoot::fromEnvironment().managerDir("QM");
    outside_ = root_ / "outside";
    fs::create_directories(outside_);
  }

  // Opens Q for input; the reason.
  static int32_t openForInput() {
    Session session;
    session.open("Q", MQOO_INPUT_SHARED);
    // The manager's reason comes first: when the connect fails, the queue's reason does not tell
    // why. A result of 0 means both steps succeeded.
    return session.manager.reasonCode() != 0 ? session.manager.reasonCode()
                                             : session.queue.reasonCode();
  }

  fs::path manager_;
  fs::path outside_;
};

// For each object planted at Q's lock path, both the library open and `clear` must fail. The error
// must name the link or the file type and must never say "in use", which would mean the object had
// been taken for a held lock.
TEST_F(DataRootSafetyTest, APlantedLinkOrStrangeLockIsRefusedNeverFollowed) {
  fs::path lock = DataRoot::lockFile(manager_, "Q");
  struct Case {
    const char* what;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"link to a file that does not exist", [&] { fs::create_symlink(outside_ / "made", lock); }},
      {"link to an existing file",
       [&] {
         std::ofstream(outside_ / "existing") << "x";
         fs::create_symlink(outside_ / "existing", lock);
       }},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0644), 0); }},
      {"directory", [&] { fs::create_directory(lock); }},
  };
  for (const Case& c : cases) {
    // create_symlink, mkfifo and create_directory all fail if something already exists at the
    // path, so the path is emptied before each plant.
    fs::remove(lock);
    c.plant();
    EXPECT_EQ(openForInput(), MQRC_UNEXPECTED_ERROR) << c.what;
    CommandResult cleared = runLqm({"clear", "Q"});
    EXPECT_EQ(cleared.status, 1) << c.what;
    EXPECT_TRUE(cleared.err.find("symbolic link") != std::string::npos ||
                cleared.err.find("not a regular file") != std::string::npos ||
                cleared.err.find("Is a directory") != std::string::npos)
        << c.what << ": " << cleared.err;
    EXPECT_EQ(cleared.err.find("in use"), std::string::npos) << cleared.err;
    fs::remove(lock);
  }
  // The link to a missing file must not have been followed, so no file may appear at its target.
  EXPECT_FALSE(fs::exists(outside_ / "made"));
  // With the path empty again, a normal open succeeds, which shows that the refusals came from the
  // planted objects.
  EXPECT_EQ(openForInput(), MQRC_NONE);
}

// Each case moves the real object aside and puts a link to a full copy in its place. The put and
// list commands, and a library connect, must all refuse. The case then restores the original
// before moving on.
TEST_F(DataRootSafetyTest, AManagerDirectoryOrDatabaseReplacedByALinkIsRefused) {
  // A copy elsewhere, reached through a link in place of the real one.
  fs::path copy = outside_ / "copy";
  fs::copy(manager_, copy, fs::copy_options::recursive);
  struct Case {
    const char* what;
    fs::path real;
    fs::path target;
  };
  const Case cases[] = {
      {"manager directory", manager_, copy},
      {"database", DataRoot::databaseFile(manager_), DataRoot::databaseFile(copy)},
      {"lock directory", manager_ / "locks", copy / "locks"},
  };
  for (const Case& c : cases) {
    fs::path aside = c.real.string() + ".aside";
    fs::rename(c.real, aside);
    fs::create_symlink(c.target, c.real);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"put", "Q", "--correl-id", "C", "--data", "through"},
          std::vector<std::string>{"list"}}) {
      CommandResult refused = runLqm(args);
      EXPECT_EQ(refused.status, 1) << c.what << " " << args[0];
      EXPECT_NE(refused.err.find("symbolic link"), std::string::npos) << refused.err;
    }
    QueueManager manager;
    EXPECT_FALSE(manager.connect()) << c.what;
    EXPECT_EQ(manager.reasonCode(), MQRC_UNEXPECTED_ERROR) << c.what;
    fs::remove(c.real);
    fs::rename(aside, c.real);
  }
  // The real queue must hold no message with the data "through" once every case has been restored.
  CommandResult browsed = runLqm({"-m", "QM", "browse", "Q"});
  EXPECT_EQ(browsed.out.find("through"), std::string::npos);
}

// LQM_ROOT names a regular file. Listing, creating and addressing a manager must each fail with
// "not a directory".
TEST_F(DataRootSafetyTest, ADataRootThatIsAFileIsAnError) {
  std::ofstream(outside_ / "file") << "x";
  ::setenv("LQM_ROOT", (outside_ / "file").c_str(), 1);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"list"}, std::vector<std::string>{"create", "X"},
        std::vector<std::string>{"-m", "X", "queues"}}) {
    CommandResult refused = runLqm(args);
    EXPECT_EQ(refused.status, 1) << args[0];
    EXPECT_NE(refused.err.find("not a directory"), std::string::npos) << refused.err;
  }
}

// As the unprivileged owner of the data root: a lock file that another user
// made (readable by all) does not lock the owner out, and a lock file the
// owner may not create is reported as such, not as a queue in use.
TEST_F(DataRootSafetyTest, ALockFileOfAnotherUserLocksNoOneOutAndNoAccessIsSaid) {
  // chown and setuid need root, so the test is skipped otherwise.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  constexpr uid_t kNobody = 65534;
  // This exit status lets the child ask the parent to skip rather than fail.
  constexpr int kUnreachable = 98;
  defineQueue("NEW");
  // The build tree may lie where the other user cannot go (a checkout in a
  // private home directory): that user runs a copy in the data root, with a
  // copy of the SQLite library it links beside it.
  const fs::path lqm = root_ / "lqm";
  fs::copy_file(LQM_BIN, lqm);
  ASSERT_EQ(::chmod(lqm.c_str(), 0755), 0);
  const fs::path sqlite = root_ / fs::path(LQM_SQLITE_LIBRARY).filename();
  fs::copy_file(LQM_SQLITE_LIBRARY, sqlite);
  ASSERT_EQ(::chmod(sqlite.c_str(), 0755), 0);
  // lchown changes the entries themselves and does not follow links, so the whole tree passes to
  // the unprivileged user.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
    ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0) << entry.path();
  }
  ASSERT_EQ(::chown(root_.c_str(), kNobody, kNobody), 0);
  // Q's lock file is created by root and readable by all. The locks directory then goes to root
  // with mode 0755. As a result, the other user can use Q's existing lock but cannot create NEW's
  // lock file.
  fs::path lock = DataRoot::lockFile(manager_, "Q");
  std::ofstream(lock) << "";
  ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
  ASSERT_EQ(::chown((manager_ / "locks").c_str(), 0, 0), 0);
  ASSERT_EQ(::chmod((manager_ / "locks").c_str(), 0755), 0);
  pid_t child = ::fork();
  if (child == 0) {
    // The group is changed first, because after setuid the process could no longer change it. Exit
    // 99 marks a failed change.
    if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(99);
    if (::access(lqm.c_str(), X_OK) != 0) ::_exit(kUnreachable);
    ::setenv("LD_LIBRARY_PATH", root_.c_str(), 1);
    // The steps exit 1 to 4 in order: Q must open; `clear NEW` must fail with "Permission denied"
    // and must not say "in use".
    if (openForInput() != MQRC_NONE) ::_exit(1);
    CommandResult refused = runProgram({lqm.string(), "clear", "NEW"});
    if (refused.status != 1) ::_exit(2);
    if (refused.err.find("Permission denied") == std::string::npos) ::_exit(3);
    if (refused.err.find("in use") != std::string::npos) ::_exit(4);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The child reports every outcome through _exit, so anything else means it crashed.
  ASSERT_TRUE(WIFEXITED(status)) << status;
  if (WEXITSTATUS(status) == kUnreachable) {
    GTEST_SKIP() << "user " << kNobody << " cannot reach " << lqm
                 << ": the temporary directory lies where that user cannot go";
  }
  EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's steps";
}

}  // namespace
}  // namespace lqm::test
