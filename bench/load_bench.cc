// Loads generated parameter files of 1, 100, 1,000 and 10,000 channels with
// the built program: a first load, which creates every state queue from the
// model queue, and a reload into the queues it created. Prints
//   - a one-channel reload against a run that only prints the usage text,
//     pair by pair: what loading the interface library, connecting and one
//     channel's unit of work cost beyond starting the program;
//   - the system calls of both loads of 1,000 channels, per channel: syncs
//     (each a durable commit) and writes of output;
//   - the time per channel of both loads beside the cost of one durable
//     commit (a small write + fsync on the same file system, measured in the
//     same run), and their ratio.
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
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

// A data root with a queue manager and the model of the state queues, and a
// parameter file of `channels` channels.
class LoadSetup {
 public:
  explicit LoadSetup(int channels) : params_(scratch_.path() + "/params.txt") {
    writeParameterFile(params_, channels);
    timeCommand({LQM_BIN, "create", "BENCH.QM", "--default"}, root());
    timeCommand({LQM_BIN, "define", "KELDRIN.MODEL.QUEUE", "--model"}, root());
  }
  std::string root() const { return scratch_.path() + "/root"; }
  std::vector<std::string> load() const { return {DAZU_BIN, "-l", "-pf", params_}; }

 private:
  ScratchDirectory scratch_;
  std::string params_;
};

struct LoadTimes {
  double first = 0;
  double reload = 0;
};

// Seconds of a first load of `channels` channels and of a second load into
// the queues that the first one created.
LoadTimes timeLoads(int channels) {
  LoadSetup setup(channels);
  LoadTimes times;
  times.first = timeCommand(setup.load(), setup.root());
  times.reload = timeCommand(setup.load(), setup.root());
  return times;
}

void printSyscalls(int channels) {
  LoadSetup setup(channels);
  SyscallCounts first;
  SyscallCounts reload;
  if (!countSyscalls(setup.load(), setup.root(), &first) ||
      !countSyscalls(setup.load(), setup.root(), &reload)) {
    std::printf("no strace here: no system-call counts\n");
    return;
  }
  std::printf("system calls per channel, %d channels:\n", channels);
  std::printf("%12s %10s %10s %14s\n", "", "fdatasync", "fsync", "output writes");
  for (const auto& [name, counts] : {std::pair{"first load", first}, std::pair{"reload", reload}}) {
    std::printf("%12s %10.3f %10.3f %14.2f\n", name, double(counts.fdatasync) / channels,
                double(counts.fsync) / channels, double(counts.outputWrites) / channels);
  }
}

}  // namespace

int main() {
  // What a run costs whatever its size: starting, reading, connecting.
  constexpr int kPairs = 15;
  std::vector<double> firstSingle;
  std::vector<double> reloadSingle;
  std::vector<double> usage;
  std::vector<double> pairRatios;
  const LoadSetup usageSetup(1);
  timeCommand({DAZU_BIN, "?"}, usageSetup.root());
  for (int i = 0; i < kPairs; ++i) {
    const LoadTimes single = timeLoads(1);
    firstSingle.push_back(single.first);
    reloadSingle.push_back(single.reload);
    usage.push_back(timeCommand({DAZU_BIN, "?"}, usageSetup.root()));
    pairRatios.push_back(single.reload / usage.back());
  }
  const double fixedFirst = median(firstSingle);
  const double fixedReload = median(reloadSingle);
  std::printf(
      "one channel, first load: %.2f ms, reload: %.2f ms, usage text: %.2f ms"
      " (medians of %d)\n",
      fixedFirst * 1e3, fixedReload * 1e3, median(usage) * 1e3, kPairs);
  std::printf("one-channel reload / usage text, median of the pairs: %.2f\n\n", median(pairRatios));

  printSyscalls(1000);

  std::printf("\n%8s %9s %9s %11s %10s %10s %10s %10s\n", "channels", "first (s)", "reload (s)",
              "fsync (ms)", "first/ch", "reload/ch", "first", "reload");
  std::printf("%8s %9s %9s %11s %10s %10s %10s %10s\n", "", "", "", "", "(ms)", "(ms)", "/ fsync",
              "/ fsync");
  // This machine's disk is noisy: each size is loaded three times, with the
  // fsync latency measured after each load, and the medians are shown.
  constexpr int kRounds = 3;
  for (int channels : {100, 1000, 10000}) {
    std::vector<double> firsts;
    std::vector<double> reloads;
    std::vector<double> fsyncs;
    for (int round = 0; round < kRounds; ++round) {
      const LoadTimes times = timeLoads(channels);
      firsts.push_back(times.first);
      reloads.push_back(times.reload);
      ScratchDirectory probe;
      fsyncs.push_back(fsyncLatency(probe.path(), 1000));
    }
    const double fsync = median(fsyncs);
    const double first = (median(firsts) - fixedFirst) / (channels - 1);
    const double reload = (median(reloads) - fixedReload) / (channels - 1);
    std::printf("%8d %9.2f %9.2f %11.3f %10.3f %10.3f %10.2f %10.2f\n", channels, median(firsts),
                median(reloads), fsync * 1e3, first * 1e3, reload * 1e3, first / fsync,
                reload / fsync);
  }
  std::printf(
      "per channel (/ch): (load - one-channel load) / (channels - 1)\n"
      "/ fsync: per channel / the latency of one small write + fsync\n");
}
