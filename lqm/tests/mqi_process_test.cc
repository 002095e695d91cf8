// Connections through the interface as processes and threads use them: a
// connection belongs to its thread unless a share option says otherwise, and
// to the process that made it, whatever the process id; a fork while another
// thread is in a call leaves the child a usable library.
#include <linux/sched.h>
#include <sched.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "mqi_test_support.h"

namespace lqm::test {
namespace {

class MqiProcessTest : public MqiTest {
 protected:
  void SetUp() override {
    MqiTest::SetUp();
    defineQueue("Q");
  }
};

Outcome connectWith(MQLONG options, MQHCONN* hconn) {
  MQCNO cno = MQCNO_DEFAULT;
  cno.Options = options;
  char name[MQ_Q_MGR_NAME_LENGTH] = {};
  Outcome outcome;
  MQCONNX(name, &cno, hconn, &outcome.compCode, &outcome.reason);
  return outcome;
}

Outcome openWith(MQHCONN hconn, MQLONG options, MQHOBJ* hobj) {
  MQOD od = MQOD_DEFAULT;
  od.ObjectName[0] = 'Q';
  Outcome outcome;
  MQOPEN(hconn, &od, options, hobj, &outcome.compCode, &outcome.reason);
  return outcome;
}

Outcome putWith(MQHCONN hconn, MQHOBJ hobj, std::string data, MQLONG options) {
  MQMD md = MQMD_DEFAULT;
  std::memcpy(md.Format, MQFMT_STRING, MQ_FORMAT_LENGTH);
  MQPMO pmo = MQPMO_DEFAULT;
  pmo.Options = options;
  Outcome outcome;
  MQPUT(hconn, hobj, &md, &pmo, static_cast<MQLONG>(data.size()), data.data(), &outcome.compCode,
        &outcome.reason);
  return outcome;
}

Outcome commit(MQHCONN hconn) {
  Outcome outcome;
  MQCMIT(hconn, &outcome.compCode, &outcome.reason);
  return outcome;
}

Outcome backout(MQHCONN hconn) {
  Outcome outcome;
  MQBACK(hconn, &outcome.compCode, &outcome.reason);
  return outcome;
}

Outcome disconnect(MQHCONN* hconn) {
  Outcome outcome;
  MQDISC(hconn, &outcome.compCode, &outcome.reason);
  return outcome;
}

TEST_F(MqiProcessTest, AConnectionBelongsToTheThreadThatMadeIt) {
  connect();
  MQHOBJ hobj = open("Q", MQOO_OUTPUT);
  ASSERT_EQ(put(hobj, "main's", "", MQPMO_SYNCPOINT), kOk);
  std::thread([&] {
    EXPECT_EQ(putWith(hconn_, hobj, "stray", MQPMO_NO_SYNCPOINT), failed(MQRC_HCONN_ERROR));
    EXPECT_EQ(backout(hconn_), failed(MQRC_HCONN_ERROR));
    // Its connect makes a connection of its own, with a unit of work of its own.
    MQHCONN own = MQHC_UNUSABLE_HCONN;
    ASSERT_EQ(connectWith(MQCNO_NONE, &own), kOk);
    EXPECT_NE(own, hconn_);
    MQHCONN again = MQHC_UNUSABLE_HCONN;
    EXPECT_EQ(connectWith(MQCNO_HANDLE_SHARE_NONE, &again), warning(MQRC_ALREADY_CONNECTED));
    EXPECT_EQ(again, own);
    MQHOBJ mine = MQHO_UNUSABLE_HOBJ;
    ASSERT_EQ(openWith(own, MQOO_OUTPUT, &mine), kOk);
    EXPECT_EQ(putWith(own, mine, "thread's", MQPMO_SYNCPOINT), kOk);
    EXPECT_EQ(backout(own), kOk);
    EXPECT_EQ(disconnect(&own), kOk);
  }).join();
  EXPECT_EQ(commit(hconn_), kOk);
  EXPECT_EQ(committedData("Q"), std::vector<std::string>{"main's"});
}

TEST_F(MqiProcessTest, ANonBlockingSharedConnectionRefusesACallWhileOneIsInProgress) {
  MQHCONN shared = MQHC_UNUSABLE_HCONN;
  ASSERT_EQ(connectWith(MQCNO_HANDLE_SHARE_NO_BLOCK, &shared), kOk);
  // A shared connection is a new one every time.
  MQHCONN another = MQHC_UNUSABLE_HCONN;
  ASSERT_EQ(connectWith(MQCNO_HANDLE_SHARE_NO_BLOCK, &another), kOk);
  EXPECT_NE(another, shared);
  EXPECT_EQ(disconnect(&another), kOk);
  EXPECT_EQ(connectWith(MQCNO_HANDLE_SHARE_BLOCK | MQCNO_HANDLE_SHARE_NO_BLOCK, &another),
            failed(MQRC_OPTIONS_ERROR));

  MQHOBJ hobj = MQHO_UNUSABLE_HOBJ;
  ASSERT_EQ(openWith(shared, MQOO_INPUT_SHARED, &hobj), kOk);
  Outcome waited;
  std::string got;
  std::thread waiter([&] {
    MQGMO gmo = MQGMO_DEFAULT;
    gmo.Options = MQGMO_WAIT;
    gmo.WaitInterval = MQWI_UNLIMITED;
    MQMD md = MQMD_DEFAULT;
    char buffer[16];
    MQLONG length = 0;
    do {  // the main thread's own calls may be in progress at first
      MQGET(shared, hobj, &md, &gmo, sizeof buffer, buffer, &length, &waited.compCode,
            &waited.reason);
    } while (waited == failed(MQRC_CALL_IN_PROGRESS));
    if (waited == kOk) got.assign(buffer, length);
  });
  // Once the waiting get is in progress, any other call on the connection
  // is refused, from any thread.
  Outcome refused;
  for (int i = 0; i < 1000000 && refused != failed(MQRC_CALL_IN_PROGRESS); ++i) {
    refused = commit(shared);
    std::this_thread::yield();
  }
  EXPECT_EQ(refused, failed(MQRC_CALL_IN_PROGRESS));
  ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", "arrived"}).status, 0);
  waiter.join();
  EXPECT_EQ(waited, kOk);
  EXPECT_EQ(got, "arrived");
  EXPECT_EQ(commit(shared), kOk);
  EXPECT_EQ(disconnect(&shared), kOk);
}

// Forks while another thread makes call after call: no child finds the
// library locked or half changed.
TEST_F(MqiProcessTest, AForkWhileAnotherThreadIsInACallLeavesTheChildAUsableLibrary) {
  std::atomic<bool> calling = false;
  std::atomic<bool> stop = false;
  std::thread busy([&] {
    MQHCONN own = MQHC_UNUSABLE_HCONN;
    ASSERT_EQ(connectWith(MQCNO_NONE, &own), kOk);
    MQHOBJ hobj = MQHO_UNUSABLE_HOBJ;
    ASSERT_EQ(openWith(own, MQOO_OUTPUT, &hobj), kOk);
    while (!stop) {
      EXPECT_EQ(putWith(own, hobj, "busy", MQPMO_SYNCPOINT), kOk);
      EXPECT_EQ(backout(own), kOk);
      calling = true;
      // Writers waiting for the write lock poll for it: a thread that takes it
      // back at once can keep a child's put waiting past the busy limit. A
      // short pause lets the children in; the thread is still inside a call
      // most of the time.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(disconnect(&own), kOk);
  });
  while (!calling) std::this_thread::yield();
  constexpr int kChildren = 20;
  for (int i = 0; i < kChildren; ++i) {
    pid_t child = ::fork();
    if (child == 0) {
      // A child that hangs is killed, so that the fault fails the test
      // rather than hangs it; a sound child ends long before.
      ::alarm(120);
      MQHCONN hconn = MQHC_UNUSABLE_HCONN;
      MQHOBJ hobj = MQHO_UNUSABLE_HOBJ;
      if (connectWith(MQCNO_NONE, &hconn) != kOk) ::_exit(1);
      if (openWith(hconn, MQOO_OUTPUT, &hobj) != kOk) ::_exit(2);
      if (putWith(hconn, hobj, "child's", MQPMO_NO_SYNCPOINT) != kOk) ::_exit(3);
      ::_exit(disconnect(&hconn) == kOk ? 0 : 4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << i << ": " << status;
  }
  stop = true;
  busy.join();
  EXPECT_EQ(committedData("Q"), std::vector<std::string>(kChildren, "child's"));
}

// What the process that inherits a dead process's id reports through a pipe.
constexpr char kSkipped = 'S';
constexpr char kAnswered = 'A';

void report(int fd, char tag, const std::string& text) {
  std::string message = tag + text;
  ssize_t ignored = ::write(fd, message.data(), message.size());
  (void)ignored;
}

// A copy of the calling process made by the kernel alone, without the C
// library's fork handlers; with `id`, the copy has that process id.
pid_t rawFork(pid_t id = 0) {
  clone_args args{};
  args.exit_signal = SIGCHLD;
  if (id != 0) {
    args.set_tid = reinterpret_cast<uintptr_t>(&id);
    args.set_tid_size = 1;
  }
  return static_cast<pid_t>(::syscall(SYS_clone3, &args, sizeof args));
}

// The process that made a connection dies in the middle of a unit of work.
// Its child, the first of a new pid namespace, then makes a process with the
// dead one's id, which inherits the dead one's memory, handles included.
// Both copies are made without the C library's fork handlers, as a program
// that calls clone() itself makes them.
TEST_F(MqiProcessTest, AProcessGivenADeadProcesssIdCannotUseItsHandles) {
  int result[2];
  ASSERT_EQ(::pipe(result), 0);
  pid_t dead = ::fork();
  if (dead == 0) {
    ::close(result[0]);
    connect();
    MQHOBJ hobj = open("Q", MQOO_OUTPUT);
    if (put(hobj, "dead's", "", MQPMO_SYNCPOINT) != kOk) ::_exit(1);
    pid_t id = ::getpid();
    if (::unshare(CLONE_NEWPID) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWPID) != 0) {
      report(result[1], kSkipped, std::string("no new pid namespace: ") + std::strerror(errno));
      ::_exit(0);
    }
    int died[2];
    if (::pipe(died) != 0) ::_exit(2);
    if (rawFork() == 0) {
      ::close(died[1]);
      char byte;
      while (::read(died[0], &byte, 1) != 0) {
      }
      pid_t heir = rawFork(id);
      if (heir < 0) {
        report(result[1], kSkipped,
               std::string("no process of a chosen id: ") + std::strerror(errno));
        ::_exit(0);
      }
      if (heir == 0) {
        Outcome committed = commit(hconn_);
        report(result[1], kAnswered, std::to_string(committed.reason));
        ::_exit(0);
      }
      ::waitpid(heir, nullptr, 0);
      ::_exit(0);
    }
    ::_exit(0);  // as if killed: no disconnect
  }
  ::close(result[1]);
  int status = 0;
  ::waitpid(dead, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::string answer;
  char buffer[256];
  for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) != 0;) {
    if (n > 0) answer.append(buffer, static_cast<size_t>(n));
  }
  ::close(result[0]);
  ASSERT_FALSE(answer.empty());
  if (answer[0] == kSkipped) GTEST_SKIP() << answer.substr(1);
  EXPECT_EQ(answer, kAnswered + std::to_string(MQRC_HCONN_ERROR));
  EXPECT_TRUE(committedData("Q").empty());
}

}  // namespace
}  // namespace lqm::test
