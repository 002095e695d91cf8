// No call leaves a read transaction open behind it, so that a process that
// stops between calls (a browse stopped in the middle of a queue, say) keeps
// no one from reusing the write-ahead log: after each kind of call another
// connection copies the whole log into the database and starts it again.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "data_root.h"
#include "database.h"
#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {
namespace {

class ReadTransactionTest : public DataRootTest {
 protected:
  // Whether the whole log can be checkpointed and cut back now, without
  // waiting: no connection reads an older snapshot of the database.
  static bool logReusable() {
    Database db;
    EXPECT_TRUE(Database::open(DataRoot::databaseFile(DataRoot::fromEnvironment().managerDir("QM")),
                               /*create=*/false, &db)
                    .ok());
    sqlite3_busy_timeout(db.handle(), 0);
    int logFrames = -1;
    int copied = -1;
    int code = sqlite3_wal_checkpoint_v2(db.handle(), "main", SQLITE_CHECKPOINT_TRUNCATE,
                                         &logFrames, &copied);
    return code == SQLITE_OK && logFrames == 0;
  }
};

TEST_F(ReadTransactionTest, NoCallLeavesAReadOpen) {
  defineQueue("Q");
  for (const char* data : {"one", "two", "three"}) {
    ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", data}).status, 0);
  }
  Session session;
  ASSERT_TRUE(session.open("Q", MQOO_INPUT_SHARED | MQOO_BROWSE | MQOO_OUTPUT));
  EXPECT_TRUE(logReusable()) << "open";
  Message message;
  GetMessageOptions gmo;
  gmo.matchOptions = MQMO_NONE;
  int32_t depth = 0;
  struct Call {
    const char* what;
    std::function<bool()> call;
  };
  auto get = [&](int32_t options) {
    gmo.options = options;
    return session.queue.get(message, gmo);
  };
  const Call calls[] = {
      {"browse first", [&] { return get(MQGMO_BROWSE_FIRST); }},
      {"browse next", [&] { return get(MQGMO_BROWSE_NEXT); }},
      {"browse under the cursor", [&] { return get(MQGMO_BROWSE_MSG_UNDER_CURSOR); }},
      {"get under the cursor", [&] { return get(MQGMO_MSG_UNDER_CURSOR | MQGMO_SYNCPOINT); }},
      {"get", [&] { return get(MQGMO_SYNCPOINT); }},
      {"get alone", [&] { return get(MQGMO_NO_WAIT); }},
      {"get nothing", [&] { return !get(MQGMO_NO_WAIT); }},
      {"put", [&] { return put(session.queue, "C", "four", MQPMO_SYNCPOINT) == 0; }},
      {"depth", [&] { return session.queue.currentDepth(&depth); }},
      {"commit", [&] { return session.manager.commit(); }},
      {"put alone", [&] { return put(session.queue, "C", "five") == 0; }},
      {"backout", [&] { return get(MQGMO_SYNCPOINT) && session.manager.backout(); }},
  };
  for (const Call& c : calls) {
    EXPECT_TRUE(c.call()) << c.what << ": " << session.queue.errorText();
    EXPECT_TRUE(logReusable()) << c.what;
  }
}

// `lqm browse` stopped from its terminal (SIGTSTP, as ^Z sends) while it
// streams a queue stops between its calls, never inside one with a read of
// the database open: each time, another process can reuse the whole log.
TEST_F(ReadTransactionTest, ABrowseStoppedFromItsTerminalHoldsNoRead) {
  defineQueue("Q", {"--max-depth", "99999"});
  ASSERT_EQ(
      runLqm({"put", "Q", "--correl-id", "C", "--data", std::string(1000, 'x'), "--repeat", "4000"})
          .status,
      0);
  int output[2];
  ASSERT_EQ(::pipe(output), 0);
  pid_t child = ::fork();
  if (child == 0) {
    // A group of its own, which a terminal's stop reaches as it reaches a job.
    ::setpgid(0, 0);
    ::dup2(output[1], STDOUT_FILENO);
    ::close(output[0]);
    ::close(output[1]);
    ::execl(LQM_BIN, LQM_BIN, "browse", "Q", nullptr);
    ::_exit(127);
  }
  ::close(output[1]);
  Session writer;
  ASSERT_TRUE(writer.open("Q", MQOO_OUTPUT));
  char buffer[4096];
  for (int stop = 0; stop < 50; ++stop) {
    SCOPED_TRACE(stop);
    // Let it run on through the queue (the table walks it twice), reading
    // again what a commit meanwhile changed.
    for (size_t read = 0; read < 8192;) {
      ssize_t n = ::read(output[0], buffer, sizeof buffer);
      ASSERT_GT(n, 0) << "the browse ended early";
      read += n;
    }
    ASSERT_EQ(put(writer.queue, "C", "meanwhile"), 0);
    ::kill(child, SIGTSTP);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status)) << status;
    // Committed after whatever the browse last read.
    ASSERT_EQ(put(writer.queue, "C", "later"), 0);
    EXPECT_TRUE(logReusable());
    ::kill(child, SIGCONT);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(output[0]);
}

}  // namespace
}  // namespace lqm::test
