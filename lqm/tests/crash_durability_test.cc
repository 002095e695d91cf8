/*
 * Checks that every persistent put that returned success before a SIGKILL is still on the queue,
 * and that the SQLite database passes its integrity check. Each of 15 rounds forks a child that
 * puts messages with correlation ids "round.n" and writes n to a pipe after each success. The
 * parent kills the child after a random delay of up to 40 ms, then drains the pipe into the
 * acknowledged set. At the end one browse of the whole queue collects the correlation ids that are
 * actually stored, for comparison.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "data_root.h"
#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {
namespace {

using CrashDurabilityTest = DataRootTest;

// Puts persistent messages "round.n" for ever, writing n to `ack` after each
// put that returned 0.
[[noreturn]] void putForever(int round, int ack) {
  Session session;
  // Exit codes 1, 2 and 3 mark which step failed. Any of them makes the parent's WIFSIGNALED
  // assertion fail.
  if (!session.open("Q", MQOO_OUTPUT)) ::_exit(1);
  for (uint32_t n = 0;; ++n) {
    if (put(session.queue, std::to_string(round) + "." + std::to_string(n), "payload") != 0) {
      ::_exit(2);
    }
    // The acknowledgement follows the put, so a kill between the two leaves one stored message
    // whose number never reached the pipe.
    if (::write(ack, &n, sizeof n) != sizeof n) ::_exit(3);
  }
}

TEST_F(CrashDurabilityTest, EveryAcknowledgedPutSurvivesSigkill) {
  // The depth limit is raised so the queue never fills across the rounds. A full queue would make
  // put fail and the child exit by itself.
  defineQueue("Q", {"--max-depth", "999999"});
  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> delayUs(0, 40000);
  std::set<std::string> acknowledged;
  for (int round = 0; round < 15; ++round) {
    int ack[2];
    ASSERT_EQ(::pipe(ack), 0);
    pid_t child = ::fork();
    if (child == 0) {
      ::close(ack[0]);
      putForever(round, ack[1]);
    }
    ::close(ack[1]);
    ::usleep(delayUs(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the putting child stopped by itself: " << status;
    uint32_t n;
    // The loop stops when read returns 0, which happens only after every write end is closed and
    // the buffered numbers are consumed.
    while (::read(ack[0], &n, sizeof n) == sizeof n) {
      acknowledged.insert(std::to_string(round) + "." + std::to_string(n));
    }
    ::close(ack[0]);
  }

  std::set<std::string> onQueue;
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_BROWSE));
  Message message;
  GetMessageOptions gmo;
  gmo.options = MQGMO_BROWSE_FIRST;
  gmo.matchOptions = MQMO_NONE;
  // BROWSE_FIRST starts the scan and BROWSE_NEXT continues it. The loop ends at the first failing
  // get, whose reason must be no message available.
  while (session.queue.get(message, gmo)) {
    onQueue.insert(text(message.correlationId()));
    gmo.options = MQGMO_BROWSE_NEXT;
  }
  ASSERT_EQ(session.queue.reasonCode(), MQRC_NO_MSG_AVAILABLE);
  for (const std::string& put : acknowledged) EXPECT_TRUE(onQueue.count(put)) << put << " lost";
  EXPECT_GE(onQueue.size(), acknowledged.size());
  // Each round can add at most one stored but unacknowledged message. For example, 500
  // acknowledged puts allow 500 to 515 messages on the queue.
  EXPECT_LE(onQueue.size(), acknowledged.size() + 15);  // at most one unacknowledged per round

  sqlite3* db = nullptr;
  std::filesystem::path file = DataRoot::databaseFile(DataRoot::fromEnvironment().managerDir("QM"));
  // Opening the database read-only means the check itself cannot change the file.
  ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* check = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
  // integrity_check returns a single row with the text "ok" when it finds no problem.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
  sqlite3_finalize(check);
  sqlite3_close(db);
}

}  // namespace
}  // namespace lqm::test
