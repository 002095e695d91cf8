// A display of a channel whose queue also holds 100,000 messages of other
// channels, against one whose queue holds just its two messages: whole
// process, median of several runs. The browse by correlation identifier must
// not scan the queue. Then the display of the small queue against a run that
// only prints the usage text, pair by pair: what loading the interface
// library, connecting and browsing cost beyond starting the program. Last,
// the display of the small queue on a queue manager whose history held a
// unit of work of 100,000 puts, then a clear, against the same display on a
// fresh queue manager: no process may pay for that history.
#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "mq/state_queue_identity.h"

int main() {
  constexpr int kOtherMessages = 100000;
  constexpr int kRuns = 25;
  const std::string bootstrap = "B,50,0,10,0,1,3,40,0,1,/var/log,exit.log,KELDRIN.EVENT.QUEUE,";
  const std::string volatileText = "V,50,7,10,2,1,3,40,0,1,/var/log,exit.log,KELDRIN.EVENT.QUEUE,";

  ScratchDirectory scratch;
  const std::string root = scratch.path() + "/root";
  timeCommand({LQM_BIN, "create", "BENCH.QM", "--default"}, root);
  for (const std::string channel : {"BIG", "SMALL"}) {
    const StateQueueIdentity identity = stateQueueIdentity(channel);
    const std::string queue = identity.queueName;
    timeCommand({LQM_BIN, "define", queue, "--max-depth", "200000"}, root);
    if (channel == "BIG") {
      timeCommand({LQM_BIN, "put", queue, "--correl-id", "BOTHER", "--data", bootstrap, "--repeat",
                   std::to_string(kOtherMessages)},
                  root);
    }
    timeCommand(
        {LQM_BIN, "put", queue, "--correl-id", identity.bootstrapCorrelId, "--data", bootstrap},
        root);
    timeCommand(
        {LQM_BIN, "put", queue, "--correl-id", identity.volatileCorrelId, "--data", volatileText},
        root);
  }

  ScratchDirectory historyScratch;
  const std::string historyRoot = historyScratch.path() + "/root";
  timeCommand({LQM_BIN, "create", "BENCH.QM", "--default"}, historyRoot);
  timeCommand({LQM_BIN, "define", "DEEP", "--max-depth", "200000"}, historyRoot);
  timeCommand({LQM_BIN, "put", "DEEP", "--correl-id", "BOTHER", "--data", bootstrap, "--repeat",
               std::to_string(kOtherMessages)},
              historyRoot);
  timeCommand({LQM_BIN, "clear", "DEEP"}, historyRoot);
  const StateQueueIdentity smallIdentity = stateQueueIdentity("SMALL");
  timeCommand({LQM_BIN, "define", smallIdentity.queueName}, historyRoot);
  timeCommand({LQM_BIN, "put", smallIdentity.queueName, "--correl-id",
               smallIdentity.bootstrapCorrelId, "--data", bootstrap},
              historyRoot);
  timeCommand({LQM_BIN, "put", smallIdentity.queueName, "--correl-id",
               smallIdentity.volatileCorrelId, "--data", volatileText},
              historyRoot);

  // One untimed run each, so that neither pays for a cold page cache.
  timeCommand({DAZU_BIN, "-d", "-sc", "BIG"}, root);
  timeCommand({DAZU_BIN, "-d", "-sc", "SMALL"}, root);
  timeCommand({DAZU_BIN, "?"}, root);
  timeCommand({DAZU_BIN, "-d", "-sc", "SMALL"}, historyRoot);
  std::vector<double> big;
  std::vector<double> small;
  std::vector<double> usage;
  std::vector<double> pairRatios;
  std::vector<double> history;
  std::vector<double> historyRatios;
  for (int run = 0; run < kRuns; ++run) {
    big.push_back(timeCommand({DAZU_BIN, "-d", "-sc", "BIG"}, root));
    small.push_back(timeCommand({DAZU_BIN, "-d", "-sc", "SMALL"}, root));
    usage.push_back(timeCommand({DAZU_BIN, "?"}, root));
    pairRatios.push_back(small.back() / usage.back());
    history.push_back(timeCommand({DAZU_BIN, "-d", "-sc", "SMALL"}, historyRoot));
    historyRatios.push_back(history.back() / small.back());
  }
  std::printf("display, queue of 2 messages:        %8.3f ms (median of %d)\n", median(small) * 1e3,
              kRuns);
  std::printf("display, queue of %d + 2 messages: %8.3f ms (median of %d)\n", kOtherMessages,
              median(big) * 1e3, kRuns);
  std::printf("ratio: %.2f\n", median(big) / median(small));
  std::printf("usage text only:                      %8.3f ms (median of %d)\n",
              median(usage) * 1e3, kRuns);
  std::printf("display of 2 messages / usage text, median of the pairs: %.2f\n",
              median(pairRatios));
  std::printf(
      "display of 2 messages after a history of %d puts and a clear: %8.3f ms"
      " (median of %d)\n",
      kOtherMessages, median(history) * 1e3, kRuns);
  std::printf("after that history / fresh, median of the pairs: %.2f\n", median(historyRatios));
}
