// Loads generated parameter files of 1, 100, 1,000 and 10,000 channels with
// the built program: a first load, which creates every state queue from the
// model queue, and a reload into the queues it created. Prints
//   - a one-channel reload against a run that only prints the usage text,
//     pair by pair: what loading the interface library, connecting and one
//     channel's unit of work cost beyond starting the program;
//   - the system calls of both loads of 1,000 channels, per channel: syncs
//     (each a durable commit) and writes of output;
//   - the time per channel of both loads beside the cost of one durable
//     commit: the mean latency of the load's own syncs, timed inside it;
//     and the same ratio for SQLite alone writing the same rows, one
//     durable transaction per channel, in a database of the same layout
//     (sqlite_floor): what no load over this database can go below.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <tuple>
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
  explicit LoadSetup(int channels)
      : params_(scratch_.path() + "/params.txt"), channels_(std::to_string(channels)) {
    writeParameterFile(params_, channels);
    timeCommand({LQM_BIN, "create", "BENCH.QM", "--default"}, root());
    timeCommand({LQM_BIN, "define", "KELDRIN.MODEL.QUEUE", "--model"}, root());
  }
  std::string root() const { return scratch_.path() + "/root"; }
  std::vector<std::string> load() const { return {DAZU_BIN, "-l", "-pf", params_}; }
  std::vector<std::string> floor(const char* mode) const {
    return {SQLITE_FLOOR, root() + "/managers/BENCH%2EQM/queue_manager.db", channels_, mode};
  }

 private:
  ScratchDirectory scratch_;
  std::string params_;
  std::string channels_;
};

struct LoadTimes {
  TimedSyncs first;
  TimedSyncs reload;
};

// A first load of `channels` channels and a second load into the queues
// that the first one created, each with its syncs timed.
LoadTimes timeLoads(int channels) {
  LoadSetup setup(channels);
  LoadTimes times;
  times.first = timeCommandAndSyncs(setup.load(), setup.root(), SYNC_TIMER);
  times.reload = timeCommandAndSyncs(setup.load(), setup.root(), SYNC_TIMER);
  return times;
}

// The same, for SQLite alone writing the rows of both loads.
LoadTimes timeFloor(int channels) {
  LoadSetup setup(channels);
  LoadTimes times;
  times.first = timeCommandAndSyncs(setup.floor("first"), setup.root(), SYNC_TIMER);
  times.reload = timeCommandAndSyncs(setup.floor("reload"), setup.root(), SYNC_TIMER);
  return times;
}

// A run's time per channel in its own mean sync latency.
double perChannelInSyncs(const TimedSyncs& run, int channels) {
  return run.seconds / channels / (run.syncSeconds / run.syncs);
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
    firstSingle.push_back(single.first.seconds);
    reloadSingle.push_back(single.reload.seconds);
    usage.push_back(timeCommand({DAZU_BIN, "?"}, usageSetup.root()));
    pairRatios.push_back(single.reload.seconds / usage.back());
  }
  std::printf(
      "one channel, first load: %.2f ms, reload: %.2f ms, usage text: %.2f ms"
      " (medians of %d)\n",
      median(firstSingle) * 1e3, median(reloadSingle) * 1e3, median(usage) * 1e3, kPairs);
  std::printf("one-channel reload / usage text, median of the pairs: %.2f\n\n", median(pairRatios));

  printSyscalls(1000);

  std::printf("\n%8s %6s %9s %9s %9s %10s %11s %9s %9s\n", "channels", "load", "seconds",
              "per chan.", "syncs per", "sync (ms)", "probe (ms)", "per chan.", "SQLite");
  std::printf("%8s %6s %9s %9s %9s %10s %11s %9s %9s\n", "", "", "", "(ms)", "channel", "in load",
              "after", "/ sync", "alone");
  // Syncs cost what the whole host's disk traffic lets them, from one second
  // to the next: each load is compared with the mean latency of its own
  // syncs. The probe (a small write + fsync of a file beside it, right after
  // the load) is shown for reference. Each size is loaded three times and the
  // run with the median ratio is shown.
  constexpr int kRounds = 3;
  for (int channels : {100, 1000, 10000}) {
    struct Row {
      TimedSyncs load;
      double probe;
      double ratio;
    };
    std::vector<Row> firsts;
    std::vector<Row> reloads;
    std::vector<double> firstFloors;
    std::vector<double> reloadFloors;
    for (int round = 0; round < kRounds; ++round) {
      const LoadTimes times = timeLoads(channels);
      ScratchDirectory probe;
      const double fsync = fsyncLatency(probe.path(), 200);
      for (auto [rows, load] :
           {std::pair{&firsts, times.first}, std::pair{&reloads, times.reload}}) {
        rows->push_back({load, fsync, perChannelInSyncs(load, channels)});
      }
      const LoadTimes floor = timeFloor(channels);
      firstFloors.push_back(perChannelInSyncs(floor.first, channels));
      reloadFloors.push_back(perChannelInSyncs(floor.reload, channels));
    }
    for (auto [name, rows, floors] : {std::tuple{"first", &firsts, &firstFloors},
                                      std::tuple{"reload", &reloads, &reloadFloors}}) {
      std::sort(rows->begin(), rows->end(),
                [](const Row& a, const Row& b) { return a.ratio < b.ratio; });
      const Row& row = (*rows)[rows->size() / 2];
      std::printf("%8d %6s %9.2f %9.3f %9.3f %10.3f %11.3f %9.2f %9.2f\n", channels, name,
                  row.load.seconds, row.load.seconds / channels * 1e3,
                  double(row.load.syncs) / channels, row.load.syncSeconds / row.load.syncs * 1e3,
                  row.probe * 1e3, row.ratio, median(*floors));
    }
  }
  std::printf(
      "per chan.: the load's wall time / channels\n"
      "sync in load: the mean time of the load's own fdatasync and fsync calls\n"
      "per chan. / sync: the cost of a channel in durable commits of the same run\n"
      "SQLite alone: the same for SQLite writing the same rows, a durable transaction\n"
      "  per channel, in a database of the same layout (median of the rounds)\n");
}
