// Kills loads with SIGKILL at random moments. Whatever the moment, every
// channel's queue holds either all of its old messages or exactly the new
// Bootstrap message (plus, with -s, the foreign ones), and the queue
// manager's database stays sound.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "mq/state_queue_identity.h"
#include "state_queues.h"
#include "support/process.h"
#include "support/scratch_directory.h"

namespace {

constexpr int kChannels = 12;
constexpr int kRounds = 40;

std::string channel(int i) {
  return "CRASH" + std::to_string(i);
}
std::string queue(int i) {
  return stateQueueIdentity(channel(i)).queueName;
}

std::vector<QueuedMessage> oldMessages(int i) {
  const StateQueueIdentity identity = stateQueueIdentity(channel(i));
  return {{identity.bootstrapCorrelId, "B,1,0,20,0,1,0,0,0,0,old,old.log,,"},
          {"FOREIGN", "not a state message"},
          {identity.volatileCorrelId, "V,1,1,20,0,1,0,0,0,0,old,old.log,,"}};
}

QueuedMessage newBootstrap(int i) {
  return {stateQueueIdentity(channel(i)).bootstrapCorrelId,
          "B,7,0,20,0,1,0,0,0,0,c:,KELDRIN.CRASH.QM." + channel(i) + ".LOG,,"};
}

class CrashInjection : public testing::Test {
 protected:
  void SetUp() override {
    root_ = (scratch_.path() / "root").string();
    std::filesystem::create_directory(root_);
    setenv("LQM_ROOT", root_.c_str(), 1);
    ASSERT_EQ(runShell(std::string(LQM_BIN) + " create CRASH.QM --default", root_).status, 0);
    for (int i = 0; i < kChannels; ++i) {
      ASSERT_EQ(runShell(std::string(LQM_BIN) + " define " + queue(i), root_).status, 0);
    }
    params_ = (scratch_.path() / "params.txt").string();
    std::ofstream out(params_);
    for (int i = 0; i < kChannels; ++i) {
      out << "ChannelParameters: ServerConnChannel " << channel(i) << " MaxConnections 7\n";
    }
  }

  void prepareOldState() {
    for (int i = 0; i < kChannels; ++i) replaceMessages(queue(i), oldMessages(i));
  }

  // Each queue is as before, or replaced as a whole.
  void expectEachQueueOldOrNew(bool keepForeign, int round) {
    for (int i = 0; i < kChannels; ++i) {
      const std::vector<QueuedMessage> found = browseMessages(queue(i));
      std::vector<QueuedMessage> replaced;
      if (keepForeign) replaced.push_back({"FOREIGN", "not a state message"});
      replaced.push_back(newBootstrap(i));
      EXPECT_TRUE(found == oldMessages(i) || found == replaced)
          << "round " << round << ", queue " << queue(i) << " holds " << found.size()
          << " messages";
    }
  }

  double fullLoadSeconds() {
    prepareOldState();
    const auto start = std::chrono::steady_clock::now();
    const int status = waitProgram(startProgram({DAZU_BIN, "-l", "-pf", params_}));
    EXPECT_EQ(status, 0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }

  ScratchDirectory scratch_;
  std::string root_;
  std::string params_;
};

TEST_F(CrashInjection, EveryQueueIsOldOrNewWhereverTheLoadIsKilled) {
  // The kills fall within the time of a whole load: the median of three, so
  // that one slow start does not push most kills past the end.
  std::vector<double> fulls;
  for (int i = 0; i < 3; ++i) {
    fulls.push_back(fullLoadSeconds());
    expectEachQueueOldOrNew(false, 0);
  }
  std::sort(fulls.begin(), fulls.end());
  const double full = fulls[1];

  std::mt19937 random(20261212);
  std::uniform_real_distribution<double> moment(0.0, full * 1.2);
  int killed = 0;
  for (int round = 1; round <= kRounds; ++round) {
    const bool keepForeign = round % 2 == 0;
    prepareOldState();
    std::vector<std::string> argv{DAZU_BIN, "-l", "-pf", params_};
    if (keepForeign) argv.push_back("-s");
    const pid_t pid = startProgram(argv);
    std::this_thread::sleep_for(std::chrono::duration<double>(moment(random)));
    kill(pid, SIGKILL);
    const int status = waitProgram(pid);
    if (status == 128 + SIGKILL) ++killed;
    expectEachQueueOldOrNew(keepForeign, round);
    if (HasFailure()) break;
  }
  EXPECT_GT(killed, kRounds / 4) << "the rounds must mostly end in the middle of a load";
  EXPECT_EQ(integrityProblems(root_), "");
}

}  // namespace
