// Loads generated parameter files of 100, 1,000 and 10,000 channels into
// existing state queues with the built program, and prints the time per
// channel beside the cost of the channel's durable commit (one unit of work
// per channel) measured on the same file system in the same run.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

void writeParameterFile(const std::string& path, int channels) {
  std::ofstream out(path);
  for (int i = 0; i < channels; ++i) {
    out << "# channel " << i << "\nChannelParameters:\n"
        << "   ServerConnChannel  BENCH." << i << "\n"
        << "   MaxConnections     50\n   MaxInUseAttempts   10\n   EventFlag mq\n"
        << "   WarnThreshold 40\n   TraceLevel info\n   LogFileDirectory \"/var/log/keldrin\"\n";
  }
}

// Seconds of a second load of `channels` channels, into the queues that the
// first one created.
double timeLoad(int channels) {
  ScratchDirectory scratch;
  const std::string root = scratch.path() + "/root";
  const std::string params = scratch.path() + "/params.txt";
  writeParameterFile(params, channels);
  timeCommand({LQM_BIN, "create", "BENCH.QM", "--default"}, root);
  timeCommand({LQM_BIN, "define", "KELDRIN.MODEL.QUEUE", "--model"}, root);
  timeCommand({DAZU_BIN, "-l", "-pf", params}, root);
  return timeCommand({DAZU_BIN, "-l", "-pf", params}, root);
}

}  // namespace

int main() {
  constexpr int kCommitsPerChannel = 1;
  // What a run costs whatever its size: starting, reading, connecting.
  std::vector<double> single;
  for (int i = 0; i < 5; ++i) single.push_back(timeLoad(1));
  const double fixed = median(single);
  std::printf("one channel: %.2f ms per run (median of 5)\n", fixed * 1e3);
  std::printf("%8s %10s %16s %16s %16s %11s %7s\n", "channels", "load (s)", "per channel (ms)",
              "beyond the run", "commits/channel", "fsync (ms)", "ratio");
  // This machine's disk is noisy: each size is loaded three times, with the
  // fsync latency measured after each load, and the medians are shown.
  constexpr int kRounds = 3;
  for (int channels : {100, 1000, 10000}) {
    std::vector<double> loads;
    std::vector<double> fsyncs;
    for (int round = 0; round < kRounds; ++round) {
      loads.push_back(timeLoad(channels));
      ScratchDirectory probe;
      fsyncs.push_back(fsyncLatency(probe.path(), 1000));
    }
    const double seconds = median(loads);
    const double fsync = median(fsyncs);
    const double marginal = (seconds - fixed) / (channels - 1);
    std::printf("%8d %10.2f %16.3f %16.3f %16d %11.3f %7.2f\n", channels, seconds,
                seconds / channels * 1e3, marginal * 1e3, kCommitsPerChannel, fsync * 1e3,
                marginal / (kCommitsPerChannel * fsync));
  }
  std::printf(
      "beyond the run: (load - one-channel load) / (channels - 1)\n"
      "ratio: beyond the run / (durable commits per channel x fsync latency)\n");
}
