// The units of work of processes that died: whoever meets one gives its
// messages back and removes its owner file, whichever user it is in a shared
// data root; and where they cannot be given back (a read-only data root, an
// owner file that cannot be read), a connect goes on and a get says why.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data_root.h"
#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kFirstUser = 65534;
constexpr uid_t kSecondUser = 65533;

class AbandonedWorkTest : public DataRootTest {
 protected:
  void SetUp() override {
    DataRootTest::SetUp();
    defineQueue("Q");
    locks_ = DataRoot::locksDir(DataRoot::fromEnvironment().managerDir("QM"));
  }

  std::vector<std::string> ownerFiles() const {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(locks_)) {
      std::string name = entry.path().filename().string();
      if (!name.ends_with(".lock")) files.push_back(name);
    }
    return files;
  }

  fs::path locks_;
};

// Whether `user` can reach the data root: the temporary directory may lie
// where no other user can go.
bool reachableBy(uid_t user) {
  return inChild([] { return ::access(std::getenv("LQM_ROOT"), X_OK) == 0 ? 0 : 1; }, user) == 0;
}

// Takes the first message of Q in a unit of work, then `end`s the process.
int takeAndEnd(const std::function<void(Session&)>& end) {
  Session session;
  if (!session.open("Q", MQOO_INPUT_SHARED)) return 1;
  if (getOne(session.queue, MQGMO_SYNCPOINT) != MQRC_NONE) return 2;
  end(session);
  ::_exit(0);  // as if killed: no disconnect, no backout
}

TEST_F(AbandonedWorkTest, WhoeverGivesBackADeadOwnersMessagesRemovesItsFile) {
  for (const char* data : {"one", "two", "three"}) {
    ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", data}).status, 0);
  }
  // Owners that die holding nothing (after a commit, after a backout) or
  // holding a message, and a file that a creator killed midway left.
  struct Case {
    const char* what;
    std::function<void(Session&)> end;
  };
  for (const Case& c : {Case{"committed", [](Session& s) { s.manager.commit(); }},
                        Case{"backed out", [](Session& s) { s.manager.backout(); }},
                        Case{"holding a message", [](Session&) {}}}) {
    EXPECT_EQ(inChild([&] { return takeAndEnd(c.end); }), 0) << c.what;
  }
  std::ofstream(locks_ / "00000000000000aa.fresh") << "";
  ASSERT_FALSE(ownerFiles().empty());

  Session next;
  ASSERT_TRUE(next.open("Q", MQOO_INPUT_SHARED));
  EXPECT_EQ(ownerFiles(), std::vector<std::string>{});
  std::string data;
  EXPECT_EQ(getOne(next.queue, MQGMO_NO_WAIT, &data), MQRC_NONE);
  EXPECT_EQ(data, "two");  // "one" committed; "two" backed out, then taken by a dead one
}

TEST_F(AbandonedWorkTest, UsersSharingADataRootGiveBackEachOthersDeadWork) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as two users";
  ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", "shared"}).status, 0);
  // Everything writable by both, as a group's shared data root is for its
  // members.
  fs::permissions(root_, fs::perms::all);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
    fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : fs::perms(0666));
  }
  for (uid_t user : {kFirstUser, kSecondUser}) {
    if (!reachableBy(user)) GTEST_SKIP() << "user " << user << " cannot reach " << root_;
  }
  auto secondUserGets = [](std::string* problem) {
    Session session;
    if (!session.open("Q", MQOO_INPUT_SHARED)) return 1;
    std::string data;
    int32_t reason = getOne(session.queue, MQGMO_NO_WAIT, &data);
    *problem = session.queue.errorText();
    if (reason == MQRC_NONE) return data == "shared" ? 0 : 2;
    return reason == MQRC_NOT_AUTHORIZED ? 3 : 4;
  };
  std::string problem;
  ASSERT_EQ(inChild([] { return takeAndEnd([](Session&) {}); }, kFirstUser), 0);
  EXPECT_EQ(inChild([&] { return secondUserGets(&problem); }, kSecondUser), 0);

  // An owner file the second user may not read: its messages stay taken,
  // and a get says why rather than that there is nothing.
  ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", "shared"}).status, 0);
  ASSERT_EQ(inChild([] { return takeAndEnd([](Session&) {}); }, kFirstUser), 0);
  std::vector<std::string> files = ownerFiles();
  ASSERT_EQ(files.size(), 1u);
  fs::permissions(locks_ / files[0], fs::perms(0600));
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  EXPECT_EQ(inChild(
                [&] {
                  int result = secondUserGets(&problem);
                  ssize_t ignored = ::write(pipeEnds[1], problem.data(), problem.size());
                  (void)ignored;
                  return result;
                },
                kSecondUser),
            3);
  ::close(pipeEnds[1]);
  char text[512];
  ssize_t n = ::read(pipeEnds[0], text, sizeof text);
  ::close(pipeEnds[0]);
  problem.assign(text, n > 0 ? static_cast<size_t>(n) : 0);
  EXPECT_NE(problem.find(files[0]), std::string::npos) << problem;
  EXPECT_NE(problem.find("Permission denied"), std::string::npos) << problem;
}

TEST_F(AbandonedWorkTest, ADefaultThatCannotBeReadIsAPermissionProblem) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
  fs::permissions(root_, fs::perms(0755));
  fs::permissions(root_ / "data", fs::perms(0755));
  fs::permissions(DataRoot::fromEnvironment().defaultFile(), fs::perms(0600));
  if (!reachableBy(kFirstUser)) GTEST_SKIP() << "user " << kFirstUser << " cannot reach " << root_;
  EXPECT_EQ(inChild(
                [] {
                  QueueManager manager;
                  if (manager.connect()) return 1;
                  if (manager.reasonCode() != MQRC_NOT_AUTHORIZED) return 2;
                  if (manager.errorText().find("Permission denied") == std::string::npos) return 3;
                  return manager.errorText().find("default") == std::string::npos ? 4 : 0;
                },
                kFirstUser),
            0);
}

constexpr int kCannotMount = 77;

// With a dead owner's message taken, the data root becomes read-only (bound
// read-only in a private mount namespace): connects go on and browse.
TEST_F(AbandonedWorkTest, AReadOnlyDataRootWithADeadOwnerStillBrowses) {
  for (const char* data : {"taken", "kept"}) {
    ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", data}).status, 0);
  }
  ASSERT_EQ(inChild([] { return takeAndEnd([](Session&) {}); }), 0);
  fs::path data = root_ / "data";
  int status = inChild([&] {
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(data.c_str(), data.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
        ::mount(nullptr, data.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
      return kCannotMount;
    }
    Session session;
    if (!session.open("Q", MQOO_BROWSE)) return 1;
    return getOne(session.queue, MQGMO_BROWSE_FIRST) == MQRC_NONE ? 0 : 2;
  });
  if (status == kCannotMount) GTEST_SKIP() << "no private mount namespace here";
  EXPECT_EQ(status, 0) << "see the child's steps";
}

}  // namespace
}  // namespace lqm::test
