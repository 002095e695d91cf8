// What the lqm tests share: a private data root per test, running the lqm
// command as a child process (through the tests' one process runner), short
// forms of the library's calls, and forked children that hold or end work.
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "lqm/message.h"
#include "lqm/queue.h"
#include "lqm/queue_manager.h"
#include "support/process.h"

namespace lqm::test {

// A fresh data root in LQM_ROOT for the life of the fixture, with queue
// manager "QM" created and made the default.
class DataRootTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::filesystem::path root_;
};

using ::CommandResult;

// Runs build/bin/lqm with the arguments and waits for it.
CommandResult runLqm(const std::vector<std::string>& args);

// Runs strace with `args` (its options, then a program and its arguments),
// following children, and waits for it.
CommandResult runTraced(const std::vector<std::string>& args);

// A running `lqm hold QUEUE`, started and waited for until it printed "held"
// (or ended). Killed with SIGKILL when the object goes, if still running.
class HoldProcess {
 public:
  explicit HoldProcess(const std::string& queue, const std::string& manager = "");

  bool held() const { return command_.ready(); }
  void kill() { command_.kill(); }

 private:
  BackgroundCommand command_;
};

CorrelationId correlId(const std::string& text);
std::string text(const CorrelationId& id);

// Opens `queue` on `manager`'s connection: the queue `name` with `options`,
// or with `dynamicName` a dynamic queue made from the model `name`.
bool openQueue(Queue& queue, QueueManager& manager, const std::string& name, int32_t options,
               const std::string& dynamicName = "");

// A connected queue manager and an open queue of it, for brevity in tests.
struct Session {
  QueueManager manager;
  Queue queue;
  // Connects to the default queue manager and opens `name` with `options`.
  bool open(const std::string& name, int32_t options, const std::string& dynamicName = "");
};

// Puts one message; reason code of the put.
int32_t put(Queue& queue, const std::string& correl, const std::string& data,
            int32_t options = MQPMO_NONE, int32_t persistence = MQPER_PERSISTENT);

// Defines a queue through a command; fails the test on error.
void defineQueue(const std::string& name, const std::vector<std::string>& options = {});

// Gets one message with get options `options`, the other options at their
// defaults; the reason code of the get. The message's data goes to `data`
// when given.
int32_t getOne(Queue& queue, int32_t options, std::string* data = nullptr);

// The data of the committed messages of a queue, in order, as another
// process (the lqm command) sees them.
std::vector<std::string> committedData(const std::string& queue);

// Runs `body` in a forked child, as `user` when that is not 0, and answers
// the child's exit status (128 + signal when killed). The child ends with the
// body's value at once, without exit handlers, unless the body ends it first.
int inChild(const std::function<int()>& body, uid_t user = 0);

// A forked child that works in a session of its own, then stays, holding the
// session as the work left it (a unit of work open, say), until the object
// kills it. With `stop` the child stops itself (SIGSTOP) after the work, and
// the constructor waits until it has.
class HeldChild {
 public:
  explicit HeldChild(const std::function<bool(Session&)>& work, bool stop = false);
  ~HeldChild() { kill(); }
  HeldChild(const HeldChild&) = delete;
  HeldChild& operator=(const HeldChild&) = delete;

  // The work succeeded (and the child stopped, when asked to).
  bool worked() const { return worked_; }
  // SIGKILL, then waits for the child's end.
  void kill();

 private:
  pid_t pid_ = -1;
  bool worked_ = false;
};

}  // namespace lqm::test
