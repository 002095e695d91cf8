#include <gtest/gtest.h>

#include "lqm_test_support.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace lqm::test {
namespace {

std::string readAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, n);
  return text;
}

int waitStatus(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}

[[noreturn]] void execLqm(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  std::string program = LQM_BIN;
  argv.push_back(program.data());
  std::vector<std::string> copies = args;
  for (std::string& arg : copies) argv.push_back(arg.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

}  // namespace

void DataRootTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lqm-test-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  root_ = pattern;
  ::setenv("LQM_ROOT", (root_ / "data").c_str(), 1);
  CommandResult created = runLqm({"create", "QM", "--default"});
  ASSERT_EQ(created.status, 0) << created.err;
}

void DataRootTest::TearDown() {
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

CommandResult runLqm(const std::vector<std::string>& args) {
  int out[2], err[2];
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    execLqm(args);
  }
  ::close(out[1]);
  ::close(err[1]);
  CommandResult result;
  // Standard error is short (one line at most); drain stdout first.
  result.out = readAll(out[0]);
  result.err = readAll(err[0]);
  ::close(out[0]);
  ::close(err[0]);
  result.status = waitStatus(pid);
  return result;
}

HoldProcess::HoldProcess(const std::string& queue, const std::string& manager) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return;
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], 1);
    std::vector<std::string> args;
    if (!manager.empty()) args = {"-m", manager};
    args.insert(args.end(), {"hold", queue});
    execLqm(args);
  }
  ::close(out[1]);
  std::string line;
  char c;
  while (::read(out[0], &c, 1) == 1 && c != '\n') line += c;
  ::close(out[0]);
  held_ = line == "held";
}

HoldProcess::~HoldProcess() {
  kill();
}

void HoldProcess::kill() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  waitStatus(pid_);
  pid_ = -1;
}

CorrelationId correlId(const std::string& text) {
  CorrelationId id{};
  std::memcpy(id.data(), text.data(), std::min(text.size(), id.size()));
  return id;
}

std::string text(const CorrelationId& id) {
  std::string s(reinterpret_cast<const char*>(id.data()), id.size());
  return s.substr(0, s.find('\0'));
}

bool Session::open(const std::string& name, int32_t options, const std::string& dynamicName) {
  if (!manager.connect()) return false;
  queue.setConnectionReference(manager);
  queue.setName(name);
  if (!dynamicName.empty()) queue.setDynamicQueueName(dynamicName);
  queue.setOpenOptions(options);
  return queue.open();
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
  queue.put(message, pmo);
  return queue.reasonCode();
}

void defineQueue(const std::string& name, const std::vector<std::string>& options) {
  std::vector<std::string> args = {"define", name};
  args.insert(args.end(), options.begin(), options.end());
  CommandResult defined = runLqm(args);
  ASSERT_EQ(defined.status, 0) << defined.err;
}

}  // namespace lqm::test
