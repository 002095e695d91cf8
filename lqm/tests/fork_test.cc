// A process that forks: the child inherits none of its parent's connections
// or locks, and nothing the parent holds depends on how long the child lives.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {
namespace {

class ForkTest : public DataRootTest {
 protected:
  void SetUp() override {
    DataRootTest::SetUp();
    defineQueue("Q");
  }
};

// A child that lives, doing nothing, until the object's end.
class IdleChild {
 public:
  IdleChild() {
    int ends[2];
    EXPECT_EQ(::pipe(ends), 0);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(ends[1]);
      char byte;
      while (::read(ends[0], &byte, 1) < 0) {
      }
      ::_exit(0);
    }
    ::close(ends[0]);
    release_ = ends[1];
  }
  ~IdleChild() {
    ::close(release_);
    ::waitpid(pid_, nullptr, 0);
  }
  IdleChild(const IdleChild&) = delete;
  IdleChild& operator=(const IdleChild&) = delete;

 private:
  pid_t pid_ = -1;
  int release_ = -1;
};

TEST_F(ForkTest, AChildKeepsNoneOfItsParentsLocks) {
  {
    // An exclusive hold that the parent closes is free at once.
    Session holder;
    ASSERT_TRUE(holder.open("Q", MQOO_INPUT_EXCLUSIVE));
    IdleChild child;
    holder.queue.close();
    Session next;
    EXPECT_TRUE(next.open("Q", MQOO_INPUT_EXCLUSIVE)) << next.queue.errorText();
  }

  // A parent that dies in the middle of a unit of work: the message it took
  // comes back, though its child lives on.
  ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", "taken"}).status, 0);
  int release[2];
  ASSERT_EQ(::pipe(release), 0);
  pid_t parent = ::fork();
  if (parent == 0) {
    Session session;
    if (!session.open("Q", MQOO_INPUT_SHARED) || getOne(session.queue, MQGMO_SYNCPOINT) != 0) {
      ::_exit(1);
    }
    if (::fork() == 0) {
      ::close(release[1]);
      char byte;
      while (::read(release[0], &byte, 1) < 0) {
      }
      ::_exit(0);
    }
    ::_exit(0);  // as if killed: no disconnect, no backout
  }
  ::close(release[0]);
  int status = 0;
  ::waitpid(parent, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  Session reader;
  ASSERT_TRUE(reader.open("Q", MQOO_INPUT_SHARED));
  std::string data;
  EXPECT_EQ(getOne(reader.queue, MQGMO_NO_WAIT, &data), MQRC_NONE);
  EXPECT_EQ(data, "taken");
  ::close(release[1]);  // the orphaned child ends
}

TEST_F(ForkTest, AChildLeavesItsParentsConnectionAlone) {
  ASSERT_EQ(runLqm({"put", "Q", "--correl-id", "C", "--data", "first"}).status, 0);
  auto session = std::make_unique<Session>();
  ASSERT_TRUE(session->open("Q", MQOO_INPUT_SHARED | MQOO_OUTPUT));
  ASSERT_EQ(getOne(session->queue, MQGMO_SYNCPOINT), MQRC_NONE);
  ASSERT_EQ(put(session->queue, "C", "pending", MQPMO_SYNCPOINT), MQRC_NONE);
  EXPECT_EQ(inChild([&] {
              // The parent's objects answer as if never connected, and their
              // end neither commits nor backs out the parent's unit of work.
              if (getOne(session->queue, MQGMO_SYNCPOINT) != MQRC_HCONN_ERROR) return 1;
              if (put(session->queue, "C", "child's") != MQRC_HCONN_ERROR) return 2;
              if (session->manager.commit() || session->manager.reasonCode() != MQRC_HCONN_ERROR) {
                return 3;
              }
              session.reset();
              // A connection of its own is a new one.
              Session own;
              return own.open("Q", MQOO_OUTPUT) ? 0 : 4;
            }),
            0);
  // The parent's unit of work is whole: the get still pending, the put too.
  ASSERT_EQ(put(session->queue, "C", "second"), MQRC_NONE);
  ASSERT_TRUE(session->manager.commit());
  EXPECT_EQ(committedData("Q"), (std::vector<std::string>{"second", "pending"}));
}

}  // namespace
}  // namespace lqm::test
