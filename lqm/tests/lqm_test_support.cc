/*
 * Implements the helpers the lqm tests share: the fixture that makes a private temporary data root
 * and points LQM_ROOT at it, the launchers for the lqm command and for strace through runProgram,
 * short forms for opening queues and putting and getting messages, and forked children for inChild
 * and HeldChild. SetUp sets LQM_ROOT before it runs `lqm create QM --default`, so that setting is
 * in place for every helper a test calls afterwards, and TearDown removes the whole directory.
 * HoldProcess and HeldChild own a child process each and kill it when asked or when the object
 * goes.
 */
#include "lqm_test_support.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace lqm::test {
namespace {

// LQM_BIN, given at build time, is the program; the arguments follow it unchanged.
std::vector<std::string> lqmCommand(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {LQM_BIN};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

// "-m MANAGER" goes in front only for a named manager, else the default one is held; for example
// ("Q", "QM2") gives `lqm -m QM2 hold Q`.
std::vector<std::string> holdArgs(const std::string& queue, const std::string& manager) {
  std::vector<std::string> args;
  if (!manager.empty()) args = {"-m", manager};
  args.insert(args.end(), {"hold", queue});
  return lqmCommand(args);
}

}  // namespace

void DataRootTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lqm-test-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, writing through the string's buffer.
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  ::setenv("LQM_ROOT", (root_ / "data").c_str(), 1);
  CommandResult created = runLqm({"create", "QM", "--default"});
  ASSERT_EQ(created.status, 0) << created.err;
}

void DataRootTest::TearDown() {
  // Errors from removal are ignored so a teardown never throws or fails the test.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

CommandResult runLqm(const std::vector<std::string>& args) {
  return runProgram(lqmCommand(args));
}

CommandResult runTraced(const std::vector<std::string>& args) {
  // The leak checker of a sanitizer build cannot run under a tracer.
  const char* sanitizer = std::getenv("ASAN_OPTIONS");
  // The old value is copied before setenv changes the environment, since the pointer getenv gave
  // may not outlive that change.
  std::string saved = sanitizer != nullptr ? sanitizer : "";
  ::setenv("ASAN_OPTIONS", (saved + (saved.empty() ? "" : ":") + "detect_leaks=0").c_str(), 1);
  std::vector<std::string> argv = {"/usr/bin/strace", "-f", "-qq"};
  argv.insert(argv.end(), args.begin(), args.end());
  CommandResult traced = runProgram(argv);
  // The environment is put back as it was: the old value restored, or the variable removed when
  // there was none.
  if (sanitizer != nullptr) {
    ::setenv("ASAN_OPTIONS", saved.c_str(), 1);
  } else {
    ::unsetenv("ASAN_OPTIONS");
  }
  return traced;
}

// Per the header, the command is started and waited for until it prints "held".
HoldProcess::HoldProcess(const std::string& queue, const std::string& manager)
    : command_(holdArgs(queue, manager), "", "held") {}

CorrelationId correlId(const std::string& text) {
  CorrelationId id{};
  // At most id.size() bytes are copied; a longer text is cut off, and a shorter one leaves the
  // rest of the zero-filled id as zeros.
  std::memcpy(id.data(), text.data(), std::min(text.size(), id.size()));
  return id;
}

std::string text(const CorrelationId& id) {
  std::string s(reinterpret_cast<const char*>(id.data()), id.size());
  // The inverse of correlId: everything up to the first NUL, or all the bytes when there is none.
  return s.substr(0, s.find('\0'));
}

bool openQueue(Queue& queue, QueueManager& manager, const std::string& name, int32_t options,
               const std::string& dynamicName) {
  // The connection is set before the name and options, and open() runs last, using all of them.
  queue.setConnectionReference(manager);
  queue.setName(name);
  // A dynamic name is set only when one is given, so an empty one opens `name` itself.
  if (!dynamicName.empty()) queue.setDynamicQueueName(dynamicName);
  queue.setOpenOptions(options);
  return queue.open();
}

bool Session::open(const std::string& name, int32_t options, const std::string& dynamicName) {
  // A failed connect skips the open, so the queue's reason code is then not that of this call.
  return manager.connect() && openQueue(queue, manager, name, options, dynamicName);
}

int32_t put(Queue& queue, const std::string& correl, const std::string& data, int32_t options,
            int32_t persistence) {
  Message message;
  message.setFormat(MQFMT_STRING);
  message.setCorrelationId(correlId(correl));
  message.setPersistence(persistence);
  message.setData(data.data(), data.size());
  PutMessageOptions pmo;
  pmo.options = options;
  // The put's boolean result is not used; the reason code read afterwards tells success (0) from
  // failure.
  queue.put(message, pmo);
  return queue.reasonCode();
}

void defineQueue(const std::string& name, const std::vector<std::string>& options) {
  std::vector<std::string> args = {"define", name};
  args.insert(args.end(), options.begin(), options.end());
  CommandResult defined = runLqm(args);
  ASSERT_EQ(defined.status, 0) << defined.err;
}

int32_t getOne(Queue& queue, int32_t options, std::string* data) {
  Message message;
  GetMessageOptions gmo;
  gmo.options = options;
  queue.get(message, gmo);
  // The data is copied from the message's buffer and length as they are after the get.
  if (data != nullptr) data->assign(message.dataPointer(), message.dataLength());
  return queue.reasonCode();
}

std::vector<std::string> committedData(const std::string& queue) {
  CommandResult browsed = runLqm({"browse", queue, "--json"});
  EXPECT_EQ(browsed.status, 0) << browsed.err;
  std::vector<std::string> data;
  // Each match of the "data" key in the JSON output yields the text up to the next double quote;
  // for example {"data":"abc"} yields "abc".
  for (size_t at = 0; (at = browsed.out.find("\"data\":\"", at)) != std::string::npos;) {
    // 8 is the length of the matched prefix "data":" with its quotes, so `at` lands on the value's
    // first character.
    at += 8;
    data.push_back(browsed.out.substr(at, browsed.out.find('"', at) - at));
  }
  return data;
}

int inChild(const std::function<int()>& body, uid_t user) {
  pid_t pid = ::fork();
  if (pid == 0) {
    // Supplementary groups and the group are dropped before the user, because after setuid the
    // process could no longer change them; `user` is used as the group id too. Exit status 99
    // reports a failed change.
    if (user != 0 && (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0)) {
      ::_exit(99);
    }
    ::_exit(body());
  }
  return waitProgram(pid);
}

HeldChild::HeldChild(const std::function<bool(Session&)>& work, bool stop) {
  int ready[2];
  // When the pipe cannot be made, no child starts, pid_ stays -1 and worked() is false.
  if (::pipe(ready) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::close(ready[0]);
    Session session;
    // The child reports the work's outcome as one byte, 'y' or 'n', through the pipe.
    const char worked = work(session) ? 'y' : 'n';
    if (::write(ready[1], &worked, 1) != 1) ::_exit(1);
    if (stop) ::raise(SIGSTOP);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char worked = 0;
  // The read waits for the child's byte; if the child ends without writing, read returns 0 and
  // worked_ is false.
  worked_ = pid_ > 0 && ::read(ready[0], &worked, 1) == 1 && worked == 'y';
  ::close(ready[0]);
  if (worked_ && stop) {
    int status = 0;
    // WUNTRACED makes waitpid return once the child stops, confirming it really stopped before the
    // constructor returns.
    worked_ = ::waitpid(pid_, &status, WUNTRACED) == pid_ && WIFSTOPPED(status);
  }
}

// Without a child this does nothing; pid_ is set to -1 afterwards, so the destructor's call after
// an explicit kill() does nothing either.
void HeldChild::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

}  // namespace lqm::test
