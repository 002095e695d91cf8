// Loads generated parameter files of 100, 1,000 and 10,000 channels into
// existing state queues with the built program, and prints the time per
// channel beside the cost of the channel's durable commit (one unit of work
// per channel) measured on the same file system in the same run.
#include <cstdio>
#include <fstream>
#include <string>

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

}  // namespace

int main() {
  constexpr int kCommitsPerChannel = 1;
  std::printf("%8s %10s %14s %18s %12s %8s\n", "channels", "load (s)", "per channel (ms)",
              "commits/channel", "fsync (ms)", "ratio");
  for (int channels : {100, 1000, 10000}) {
    ScratchDirectory scratch;
    const std::string root = scratch.path() + "/root";
    const std::string params = scratch.path() + "/params.txt";
    writeParameterFile(params, channels);
    timeCommand({LQM_BIN, "create", "BENCH.QM", "--default"}, root);
    timeCommand({LQM_BIN, "define", "KELDRIN.MODEL.QUEUE", "--model"}, root);
    // The first load creates the queues; the second replaces their messages.
    timeCommand({DAZU_BIN, "-l", "-pf", params}, root);
    const double seconds = timeCommand({DAZU_BIN, "-l", "-pf", params}, root);
    const double fsync = fsyncLatency(root, 200);
    const double perChannel = seconds / channels;
    std::printf("%8d %10.2f %16.3f %18d %12.3f %8.2f\n", channels, seconds, perChannel * 1e3,
                kCommitsPerChannel, fsync * 1e3, perChannel / (kCommitsPerChannel * fsync));
  }
  std::printf("ratio: time per channel / (durable commits per channel x fsync latency)\n");
}
