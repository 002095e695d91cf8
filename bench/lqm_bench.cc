// Figures of lqm, all in one run:
//   - persistent put + commit per second, against the machine's raw fsync
//     latency (write + fsync of a small file, on the same file system);
//   - browse by correlation id on a queue holding 100,000 other messages
//     against one holding 2, which the index should make about equal;
//   - clearing a queue of 1,000, 10,000 and 100,000 messages as a load
//     clears a state queue (an exclusive open, gets by correlation id under
//     syncpoint, one commit; beyond the most a unit of work may hold, a
//     commit each time it is full): the time per message should hardly grow
//     with the depth;
//   - what a large unit of work leaves behind: a browse process (as short as
//     a display) on a queue manager whose history held 100,000 puts in one
//     unit of work, then a clear, against one on a fresh queue manager, the
//     two in turn, and the size of the queue manager's files after that
//     history.
// The queue manager lives in a temporary data root; the built lqm command
// creates it.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "bench_support.h"
#include "lqm/message.h"
#include "lqm/message_options.h"
#include "lqm/queue.h"
#include "lqm/queue_manager.h"
#include "mqi/mqi.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDurableRounds = 300;
constexpr int kOtherMessages = 100000;
constexpr int kBrowseRounds = 20000;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

[[noreturn]] void die(const std::string& what, int32_t reason = 0) {
  std::fprintf(stderr, "lqm_bench: %s failed (reason %d)\n", what.c_str(), reason);
  std::exit(1);
}

constexpr int kHistoryMessages = 100000;
constexpr int kProcessRounds = 41;

struct BrowseTimes {
  double fresh = 0;
  double history = 0;
  double ratio = 0;  // the median of history / fresh, pair by pair
};

// The median wall times of `lqm -m QMGR browse STATE`, a process as short as
// a display, on the two queue managers in turn: pairs keep a drift in the
// machine's speed out of their ratio.
BrowseTimes browseProcesses() {
  std::vector<double> fresh;
  std::vector<double> history;
  std::vector<double> ratios;
  for (int i = 0; i < kProcessRounds; ++i) {
    for (auto [manager, times] : {std::pair{"FRESH", &fresh}, std::pair{"HISTORY", &history}}) {
      times->push_back(runLqm({"-m", manager, "browse", "STATE"}));
    }
    ratios.push_back(history.back() / fresh.back());
  }
  return {median(fresh), median(history), median(ratios)};
}

// Bytes of the files in a queue manager's directory.
uintmax_t managerFileBytes(const std::filesystem::path& root, const std::string& manager) {
  uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(root / "managers" / manager)) {
    if (entry.is_regular_file()) bytes += entry.file_size();
  }
  return bytes;
}

void historyFigures(const std::filesystem::path& root) {
  for (const char* manager : {"FRESH", "HISTORY"}) {
    runLqm({"create", manager});
    runLqm({"-m", manager, "define", "STATE"});
    runLqm({"-m", manager, "put", "STATE", "--correl-id", "BCHANNEL", "--data", "B,1,2,3"});
  }
  runLqm({"-m", "HISTORY", "define", "DEEP", "--max-depth", "999999999"});
  runLqm({"-m", "HISTORY", "put", "DEEP", "--correl-id", "OTHER", "--repeat",
          std::to_string(kHistoryMessages), "--data",
          "B,CHANNEL,state data of about this size,0,0,0,0,0,0,0,0,0,0"});
  std::printf("files after put --repeat %d:     %9.1f MB\n", kHistoryMessages,
              managerFileBytes(root, "HISTORY") / 1e6);
  runLqm({"-m", "HISTORY", "clear", "DEEP"});
  std::printf("files after that and a clear:      %9.1f MB (fresh: %.1f MB)\n",
              managerFileBytes(root, "HISTORY") / 1e6, managerFileBytes(root, "FRESH") / 1e6);
  BrowseTimes times = browseProcesses();
  std::printf("browse process, fresh:             %9.2f ms\n", times.fresh * 1e3);
  std::printf("browse process, after history:     %9.2f ms\n", times.history * 1e3);
  std::printf("after history / fresh, pairs:      %9.2f\n", times.ratio);
}

lqm::CorrelationId correlId(const std::string& text) {
  lqm::CorrelationId id{};
  std::memcpy(id.data(), text.data(), std::min(text.size(), id.size()));
  return id;
}

void open(lqm::Queue& queue, lqm::QueueManager& manager, const char* name, int32_t options) {
  queue.setConnectionReference(manager);
  queue.setName(name);
  queue.setOpenOptions(options);
  if (!queue.open()) die(std::string("open ") + name, queue.reasonCode());
}

void put(lqm::Queue& queue, const std::string& correl, int32_t options) {
  lqm::Message message;
  message.setFormat(MQFMT_STRING);
  message.setCorrelationId(correlId(correl));
  message.setPersistence(MQPER_PERSISTENT);
  std::string data = "B,CHANNEL,state data of about this size,0,0,0,0,0,0,0,0,0,0";
  message.setData(data.data(), data.size());
  lqm::PutMessageOptions pmo;
  pmo.options = options;
  if (!queue.put(message, pmo)) die("put", queue.reasonCode());
}

// Seconds per persistent put + commit.
double putCommitLatency(lqm::QueueManager& manager) {
  lqm::Queue queue;
  open(queue, manager, "DURABLE", MQOO_OUTPUT);
  Clock::time_point start = Clock::now();
  for (int i = 0; i < kDurableRounds; ++i) {
    put(queue, "BCHANNEL", MQPMO_SYNCPOINT);
    if (!manager.commit()) die("commit", manager.reasonCode());
  }
  return secondsSince(start) / kDurableRounds;
}

// Seconds per browse of the channel's two messages by correlation id, as the
// display does: BROWSE_FIRST on the B id, then BROWSE_NEXT on the V id.
double browseLatency(lqm::QueueManager& manager, const char* name) {
  lqm::Queue queue;
  open(queue, manager, name, MQOO_BROWSE);
  lqm::Message message;
  Clock::time_point start = Clock::now();
  for (int i = 0; i < kBrowseRounds; ++i) {
    for (auto [correl, options] :
         {std::pair{"BCHANNEL", MQGMO_BROWSE_FIRST}, std::pair{"VCHANNEL", MQGMO_BROWSE_NEXT}}) {
      lqm::GetMessageOptions gmo;
      gmo.options = options;
      gmo.matchOptions = MQMO_MATCH_CORREL_ID;
      message.setCorrelationId(correlId(correl));
      if (!queue.get(message, gmo)) die(std::string("browse ") + name, queue.reasonCode());
    }
  }
  return secondsSince(start) / (2.0 * kBrowseRounds);
}

// A clear that takes longer than this is stopped, and its rate so far shown.
constexpr double kClearBudgetSeconds = 60;

void clearFigures(lqm::QueueManager& manager) {
  std::printf("clear in units of work of up to %d messages:\n%10s %10s %12s %12s\n",
              lqm::QueueManager::kMaxUncommittedMessages, "messages", "cleared", "seconds",
              "us / message");
  for (int messages : {1000, 10000, 100000}) {
    const std::string name = "CLEAR" + std::to_string(messages);
    runLqm({"define", name, "--max-depth", "999999999"});
    {
      lqm::Queue fill;
      open(fill, manager, name.c_str(), MQOO_OUTPUT);
      for (int i = 0; i < messages; ++i) {
        put(fill, "BCHANNEL", MQPMO_SYNCPOINT);
        if (i % 10000 == 9999 && !manager.commit()) die("commit", manager.reasonCode());
      }
      if (!manager.commit()) die("commit", manager.reasonCode());
    }
    int cleared = 0;
    Clock::time_point start = Clock::now();
    {
      lqm::Queue queue;
      open(queue, manager, name.c_str(), MQOO_INPUT_EXCLUSIVE);
      lqm::Message message;
      lqm::GetMessageOptions gmo;
      gmo.options = MQGMO_SYNCPOINT;
      gmo.matchOptions = MQMO_MATCH_CORREL_ID;
      message.setCorrelationId(correlId("BCHANNEL"));
      while (queue.get(message, gmo)) {
        ++cleared;
        if (cleared % lqm::QueueManager::kMaxUncommittedMessages == 0 && !manager.commit()) {
          die("commit", manager.reasonCode());
        }
        if (cleared % 1000 == 0 && secondsSince(start) > kClearBudgetSeconds) break;
        message.setCorrelationId(correlId("BCHANNEL"));
      }
      if (queue.reasonCode() != MQRC_NO_MSG_AVAILABLE && cleared < messages) {
        die("get", queue.reasonCode());
      }
      if (!manager.commit()) die("commit", manager.reasonCode());
    }
    double seconds = secondsSince(start);
    std::printf("%10d %10d %12.2f %12.2f%s\n", messages, cleared, seconds, seconds / cleared * 1e6,
                cleared < messages ? "  (stopped: over the time allowed)" : "");
    runLqm({"clear", name});
  }
}

void fillQueues(lqm::QueueManager& manager) {
  lqm::Queue big;
  open(big, manager, "BIG", MQOO_OUTPUT);
  lqm::Queue small;
  open(small, manager, "SMALL", MQOO_OUTPUT);
  // The channel's two messages sit in the middle of the others.
  for (int i = 0; i < kOtherMessages; ++i) {
    if (i == kOtherMessages / 2) {
      if (!manager.commit()) die("commit", manager.reasonCode());
      put(big, "BCHANNEL", MQPMO_NONE);
      put(big, "VCHANNEL", MQPMO_NONE);
    }
    put(big, "OTHER" + std::to_string(i % 5000), MQPMO_SYNCPOINT);
    if (i % 10000 == 9999 && !manager.commit()) die("commit", manager.reasonCode());
  }
  put(small, "BCHANNEL", MQPMO_SYNCPOINT);
  put(small, "VCHANNEL", MQPMO_SYNCPOINT);
  if (!manager.commit()) die("commit", manager.reasonCode());
}

}  // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "lqm-bench-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) die("mkdtemp");
  std::filesystem::path root = pattern;
  ::setenv("LQM_ROOT", root.c_str(), 1);
  runLqm({"create", "BENCH", "--default"});
  for (const char* queue : {"DURABLE", "BIG", "SMALL"}) {
    runLqm({"define", queue, "--max-depth", "999999999"});
  }

  lqm::QueueManager manager;
  if (!manager.connect()) die("connect", manager.reasonCode());

  double fsync = fsyncLatency(root.string(), kDurableRounds);
  double putCommit = putCommitLatency(manager);
  std::printf("raw write+fsync of a small file:   %9.1f us  (%8.0f per second)\n", fsync * 1e6,
              1 / fsync);
  std::printf("persistent put + commit:           %9.1f us  (%8.0f per second)\n", putCommit * 1e6,
              1 / putCommit);
  std::printf("put + commit / fsync:              %9.2f\n", putCommit / fsync);

  Clock::time_point fillStart = Clock::now();
  fillQueues(manager);
  double fill = secondsSince(fillStart);
  double big = browseLatency(manager, "BIG");
  double small = browseLatency(manager, "SMALL");
  std::printf("filling %d messages in units of 10,000: %.2f s\n", kOtherMessages + 2, fill);
  std::printf("browse by correl id, 2 messages:   %9.2f us\n", small * 1e6);
  std::printf("browse by correl id, %d others: %9.2f us\n", kOtherMessages, big * 1e6);
  std::printf("large / small:                     %9.2f\n", big / small);

  clearFigures(manager);
  manager.disconnect();
  historyFigures(root);
  std::filesystem::remove_all(root);
  return 0;
}
