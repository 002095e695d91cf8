// What lqm's interface library adds to a call, all in one run: the median
// time of the calls a display makes (connect, inquire of the queue manager's
// name, open, two browses by correlation id, close, disconnect) through the
// interface's C functions against the same calls through lqm's C++ library,
// measured pair by pair, and the same for a browse alone.
// The queue manager lives in a temporary data root; the built lqm command
// creates it.
#include <stdlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"
#include "lqm/message.h"
#include "lqm/message_options.h"
#include "lqm/queue.h"
#include "lqm/queue_manager.h"
#include "mqi/mqi.h"

namespace {

using Clock = std::chrono::steady_clock;

// Each round adds one sample per side, so each timing vector ends with this many samples.
constexpr int kSessionRounds = 501;
constexpr int kBrowseRounds = 20001;

// The reason defaults to 0 for failures that carry no reason code, such as the empty queue manager
// name.
[[noreturn]] void die(const std::string& what, int32_t reason = 0) {
  std::fprintf(stderr, "mqi_bench: %s failed (reason %d)\n", what.c_str(), reason);
  std::exit(1);
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The display's two browses through lqm's C++ library.
void browseCpp(lqm::Queue& queue) {
  // One message object serves both browses; only its correlation id is set before each get.
  lqm::Message message;
  lqm::GetMessageOptions gmo;
  // Browse-first restarts the scan at the head of the queue on every call, so each round finds the
  // same two messages that main put, and nothing is removed.
  gmo.options = MQGMO_BROWSE_FIRST;
  gmo.matchOptions = MQMO_MATCH_CORREL_ID;
  for (const char* correl : {"BCHANNEL", "VCHANNEL"}) {
    // The id starts all zero and the 8 bytes of "BCHANNEL" or "VCHANNEL" are copied over its
    // front, so the rest of the id stays zero.
    lqm::CorrelationId id{};
    std::memcpy(id.data(), correl, std::strlen(correl));
    message.setCorrelationId(id);
    if (!queue.get(message, gmo)) die("browse", queue.reasonCode());
  }
}

// The clock starts before the manager object is built, so construction and destruction of the C++
// objects count toward the session's time.
double sessionCpp() {
  Clock::time_point start = Clock::now();
  lqm::QueueManager manager;
  if (!manager.connect()) die("connect", manager.reasonCode());
  if (manager.name().empty()) die("name");
  lqm::Queue queue;
  queue.setConnectionReference(manager);
  queue.setName("STATE");
  queue.setOpenOptions(MQOO_BROWSE);
  if (!queue.open()) die("open", queue.reasonCode());
  browseCpp(queue);
  queue.close();
  if (!manager.disconnect()) die("disconnect", manager.reasonCode());
  return secondsSince(start);
}

void check(const char* call, MQLONG compCode, MQLONG reason) {
  if (compCode != MQCC_OK) die(call, reason);
}

// A 256-byte buffer holds either of the messages main puts, whose data is about 33 bytes.
void browseMqi(MQHCONN hconn, MQHOBJ hobj) {
  MQLONG compCode, reason, length;
  char buffer[256];
  for (const char* correl : {"BCHANNEL", "VCHANNEL"}) {
    // The descriptor and get options are rebuilt for each browse, so nothing the previous get
    // wrote into them carries over into the next match.
    MQMD md = MQMD_DEFAULT;
    md.Version = MQMD_VERSION_2;
    std::memcpy(md.CorrelId, correl, std::strlen(correl));
    MQGMO gmo = MQGMO_DEFAULT;
    gmo.Version = MQGMO_VERSION_4;
    gmo.Options = MQGMO_BROWSE_FIRST;
    gmo.MatchOptions = MQMO_MATCH_CORREL_ID;
    MQGET(hconn, hobj, &md, &gmo, sizeof buffer, buffer, &length, &compCode, &reason);
    check("MQGET", compCode, reason);
  }
}

double sessionMqi() {
  Clock::time_point start = Clock::now();
  MQLONG compCode, reason;
  MQHCONN hconn;
  // The same buffer is passed to MQCONN and later receives the name that MQINQ returns.
  char name[MQ_Q_MGR_NAME_LENGTH] = {};
  MQCONN(name, &hconn, &compCode, &reason);
  check("MQCONN", compCode, reason);
  // Opening the queue manager object for inquiry mirrors the C++ side's name() call.
  MQOD qmgr = MQOD_DEFAULT;
  qmgr.ObjectType = MQOT_Q_MGR;
  MQHOBJ hobj;
  MQOPEN(hconn, &qmgr, MQOO_INQUIRE, &hobj, &compCode, &reason);
  check("MQOPEN", compCode, reason);
  MQLONG selector = MQCA_Q_MGR_NAME;
  // Asks for one character attribute and no integer attributes, with the whole name buffer as the
  // character area.
  MQINQ(hconn, hobj, 1, &selector, 0, nullptr, MQ_Q_MGR_NAME_LENGTH, name, &compCode, &reason);
  check("MQINQ", compCode, reason);
  MQCLOSE(hconn, &hobj, MQCO_NONE, &compCode, &reason);
  MQOD od = MQOD_DEFAULT;
  od.Version = MQOD_VERSION_4;
  // Copies the 5 bytes of "STATE" without a terminator; the rest of ObjectName keeps the contents
  // MQOD_DEFAULT gave it.
  std::memcpy(od.ObjectName, "STATE", 5);
  MQOPEN(hconn, &od, MQOO_BROWSE, &hobj, &compCode, &reason);
  check("MQOPEN", compCode, reason);
  browseMqi(hconn, hobj);
  MQCLOSE(hconn, &hobj, MQCO_NONE, &compCode, &reason);
  check("MQCLOSE", compCode, reason);
  MQDISC(&hconn, &compCode, &reason);
  check("MQDISC", compCode, reason);
  return secondsSince(start);
}

// The ratio is the interface's median over the C++ median: 40 us against 50 us prints 1.25.
void report(const char* what, const std::vector<double>& cpp, const std::vector<double>& mqi) {
  double a = median(cpp), b = median(mqi);
  std::printf("%-34s C++ %8.1f us   interface %8.1f us   interface / C++ %5.2f\n", what, a * 1e6,
              b * 1e6, b / a);
}

}  // namespace

int main() {
  // The lqm commands below and both libraries under test find the queue manager through LQM_ROOT,
  // so it must be set before anything runs.
  ScratchDirectory scratch;
  ::setenv("LQM_ROOT", scratch.path().c_str(), 1);
  runLqm({"create", "QM", "--default"});
  runLqm({"define", "STATE"});
  // The correlation ids match the two that browseCpp and browseMqi search for; if either message
  // is missing, every browse dies.
  runLqm({"put", "STATE", "--correl-id", "BCHANNEL", "--data", "B,CHANNEL,5,20,0,0,0,0,0,0,0,0,0"});
  runLqm({"put", "STATE", "--correl-id", "VCHANNEL", "--data", "V,CHANNEL,0,0,0,0,0,0,0,0,0,0,0"});

  std::vector<double> cpp, mqi;
  // Alternating the two sides within each round means a change in host load over the run falls on
  // both sides alike.
  for (int i = 0; i < kSessionRounds; ++i) {
    cpp.push_back(sessionCpp());
    mqi.push_back(sessionMqi());
  }
  report("display's calls, connect to disc", cpp, mqi);

  // The second phase keeps one connection and one open queue per side for the whole loop, so only
  // the browses are timed.
  cpp.clear();
  mqi.clear();
  lqm::QueueManager manager;
  if (!manager.connect()) die("connect", manager.reasonCode());
  lqm::Queue queue;
  queue.setConnectionReference(manager);
  queue.setName("STATE");
  queue.setOpenOptions(MQOO_BROWSE);
  if (!queue.open()) die("open", queue.reasonCode());
  MQLONG compCode, reason;
  MQHCONN hconn;
  char name[MQ_Q_MGR_NAME_LENGTH] = {};
  MQCONN(name, &hconn, &compCode, &reason);
  check("MQCONN", compCode, reason);
  MQOD od = MQOD_DEFAULT;
  std::memcpy(od.ObjectName, "STATE", 5);
  MQHOBJ hobj;
  MQOPEN(hconn, &od, MQOO_BROWSE, &hobj, &compCode, &reason);
  check("MQOPEN", compCode, reason);
  for (int i = 0; i < kBrowseRounds; ++i) {
    Clock::time_point start = Clock::now();
    browseCpp(queue);
    cpp.push_back(secondsSince(start));
    start = Clock::now();
    browseMqi(hconn, hobj);
    mqi.push_back(secondsSince(start));
  }
  report("two browses by correlation id", cpp, mqi);
  MQDISC(&hconn, &compCode, &reason);
  return 0;
}
