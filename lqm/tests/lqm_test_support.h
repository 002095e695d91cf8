// What the lqm tests share: a private data root per test, and running the lqm
// command as a child process (through the tests' one process runner).
#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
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

}  // namespace lqm::test
