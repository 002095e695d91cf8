// Loads run while other processes play the security exit on the same state
// queues. With the pause between in-use retries and attempts that only a
// stuck exit could exhaust, every load completes; no Bootstrap message is
// lost or doubled; no process meets a reason other than the documented ones.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "mq/state_queue_identity.h"
#include "state_queues.h"
#include "support/process.h"
#include "support/scratch_directory.h"

namespace {

constexpr int kChannels = 4;
constexpr int kPlayers = 2;
constexpr int kLoads = 30;

std::string channel(int i) {
  return "BUSY" + std::to_string(i);
}

TEST(Concurrency, LoadsAndTheExitShareStateQueuesSafely) {
  ScratchDirectory scratch;
  const std::string root = (scratch.path() / "root").string();
  std::filesystem::create_directory(root);
  setenv("LQM_ROOT", root.c_str(), 1);
  ASSERT_EQ(runShell(std::string(LQM_BIN) + " create BUSY.QM --default", root).status, 0);
  ASSERT_EQ(runShell(std::string(LQM_BIN) + " define KELDRIN.MODEL.QUEUE --model", root).status, 0);

  const std::string params = (scratch.path() / "params.txt").string();
  {
    std::ofstream out(params);
    for (int i = 0; i < kChannels; ++i) {
      out << "ChannelParameters: ServerConnChannel " << channel(i)
          << " MaxConnections 9 MaxInUseAttempts 1000\n";
    }
  }
  // The first load creates the queues, before anyone plays the exit.
  ASSERT_EQ(runShell(std::string(DAZU_BIN) + " -l -pf " + params, root).status, 0);

  const std::string stopFile = (scratch.path() / "stop").string();
  std::vector<std::string> playerArgs{EXIT_PLAYER_BIN, stopFile};
  for (int i = 0; i < kChannels; ++i) playerArgs.push_back(channel(i));
  std::vector<pid_t> players;
  for (int p = 0; p < kPlayers; ++p) players.push_back(startProgram(playerArgs));

  for (int load = 0; load < kLoads; ++load) {
    const std::string options = load % 2 == 0 ? "" : " -s";
    const CommandResult result =
        runShell(std::string(DAZU_BIN) + " -l -pf " + params + options, root);
    EXPECT_EQ(result.status, 0) << result.out;
  }
  std::ofstream(stopFile).close();
  for (pid_t player : players) EXPECT_EQ(waitProgram(player), 0) << "an exit player failed";

  for (int i = 0; i < kChannels; ++i) {
    const StateQueueIdentity identity = stateQueueIdentity(channel(i));
    int bootstraps = 0;
    int volatiles = 0;
    for (const QueuedMessage& m : browseMessages(identity.queueName)) {
      if (m.correlId == identity.bootstrapCorrelId) ++bootstraps;
      if (m.correlId == identity.volatileCorrelId) ++volatiles;
    }
    EXPECT_EQ(bootstraps, 1) << channel(i);
    EXPECT_LE(volatiles, 1) << channel(i);
  }
  EXPECT_EQ(integrityProblems(root), "");
}

}  // namespace
