// keldrin over a queue manager of 3,000 channels: the time of plan, of apply
// with nothing changed and of status --all, each beside status -pf over the
// same file; and what apply costs when 4 channels changed, beside the
// machine's fsync latency (one durable commit per loaded channel).
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

constexpr int kChannels = 3000;
constexpr int kRounds = 5;

// `changed` channels get another maximum.
void writeParameterFile(const std::string& path, int changed) {
  std::ofstream out(path);
  for (int i = 0; i < kChannels; ++i) {
    out << "ChannelParameters:\n   ServerConnChannel  BENCH." << i << "\n"
        << "   MaxConnections     " << (i < changed ? 60 : 50) << "\n"
        << "   EventFlag mq  WarnThreshold 40  TraceLevel info\n";
  }
}

double medianOf(const std::vector<std::string>& argv, const std::string& root) {
  std::vector<double> times;
  for (int i = 0; i < kRounds; ++i) times.push_back(timeCommand(argv, root));
  return median(times);
}

}  // namespace

int main() {
  ScratchDirectory scratch;
  const std::string root = scratch.path() + "/root";
  const std::string same = scratch.path() + "/same.txt";
  const std::string changed = scratch.path() + "/changed.txt";
  writeParameterFile(same, 0);
  writeParameterFile(changed, 4);
  timeCommand({LQM_BIN, "create", "BENCH.QM", "--default"}, root);
  timeCommand({LQM_BIN, "define", "KELDRIN.MODEL.QUEUE", "--model"}, root);
  timeCommand({LQM_BIN, "define", "KELDRIN.EVENT.QUEUE"}, root);
  timeCommand({DAZU_BIN, "-l", "-pf", same}, root);

  const double baseline = medianOf({KELDRIN_BIN, "status", "-pf", same}, root);
  std::printf("%d channels, medians of %d runs\n", kChannels, kRounds);
  std::printf("%-34s %8s %8s\n", "command", "seconds", "ratio");
  std::printf("%-34s %8.3f %8.2f\n", "status -pf (the yardstick)", baseline, 1.0);
  const std::vector<std::pair<const char*, std::vector<std::string>>> commands = {
      {"status --all", {KELDRIN_BIN, "status", "--all"}},
      {"plan -pf", {KELDRIN_BIN, "plan", "-pf", same}},
      {"apply -pf, nothing changed", {KELDRIN_BIN, "apply", "-pf", same}},
  };
  for (const auto& [name, argv] : commands) {
    const double seconds = medianOf(argv, root);
    std::printf("%-34s %8.3f %8.2f\n", name, seconds, seconds / baseline);
  }

  // Each round loads the 4 changed channels, then puts them back.
  std::vector<double> applies;
  for (int i = 0; i < kRounds; ++i) {
    applies.push_back(timeCommand({KELDRIN_BIN, "apply", "-pf", changed}, root));
    timeCommand({KELDRIN_BIN, "apply", "-pf", same}, root);
  }
  const double nothing = medianOf({KELDRIN_BIN, "apply", "-pf", same}, root);
  const double four = median(applies);
  const double fsync = fsyncLatency(scratch.path(), 200);
  std::printf("apply of 4 changed: %.3f s, %.1f ms beyond apply of none; fsync %.2f ms\n", four,
              (four - nothing) * 1e3, fsync * 1e3);
}
