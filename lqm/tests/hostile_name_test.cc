/*
 * Checks that queue manager and queue names lqm accepts, though they look like paths, stay inside
 * the data root, and that names it refuses fail with set reason codes, both through the library
 * classes and through the lqm command. Each tricky name serves at once as a queue manager, as a
 * queue within it and as a dynamic queue name, and a walk of the test directory then checks that
 * only the data root's layout exists there. Both tests end by listing queue managers and expecting
 * only the fixture's default "QM", so nothing of the tricky or refused names is left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "lqm_test_support.h"
#include "mqi/mqi.h"

namespace lqm::test {
namespace {

namespace fs = std::filesystem;

// Names with dots, slashes and a percent-encoded form that the first test expects lqm to accept;
// each is created, defined, opened and deleted in turn.
const std::string kValidButTricky[] = {
    "..", "../x", "a/b", "%2e%2e", ".", "/", "../../../../tmp/x"};
// Names each call below must refuse: empty, 49 characters long, with a space, with bytes outside
// ASCII, with a tab and with a semicolon.
const std::string kInvalid[] = {"",          std::string(49, 'Q'), "a b", "caf\xc3\xa9",
                                "tab\there", "semi;colon"};

class HostileNameTest : public DataRootTest {
 protected:
  // Everything under the test directory is where lqm puts things, and nowhere
  // else: the data root and, within it, only its own layout.
  void expectOnlyTheDataRootLayout() {
    // Each entry's path is taken relative to root_ and checked component by component; for example
    // "data/managers/X/locks/Q.lock" passes, while any entry outside "data", such as "tmp/x",
    // fails at the first assertion.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root_)) {
      fs::path relative = fs::relative(entry.path(), root_);
      auto part = relative.begin();
      ASSERT_EQ(*part, "data") << relative;
      // The "data" directory alone is fine; nothing under "default" or "staging" is looked into
      // further.
      if (++part == relative.end()) continue;
      std::string top = part->string();
      ASSERT_TRUE(top == "default" || top == "managers" || top == "staging") << relative;
      if (top != "managers" || ++part == relative.end()) continue;
      // The queue manager's directory itself passes whatever its name is; only what lies inside it
      // is checked.
      if (++part == relative.end()) continue;  // a queue manager's directory
      std::string inside = part->string();
      // Any name starting with "queue_manager.db" is accepted, so other files named after the
      // database pass too.
      ASSERT_TRUE(inside == "locks" || inside.starts_with("queue_manager.db")) << relative;
      // A lock file must sit directly inside "locks", with nothing below it.
      if (inside == "locks" && ++part != relative.end()) {
        ASSERT_TRUE(part->string().ends_with(".lock")) << relative;
        ASSERT_EQ(++part, relative.end()) << relative;
      }
    }
  }
};

TEST_F(HostileNameTest, TrickyValidNamesStayInsideTheDataRoot) {
  for (const std::string& name : kValidButTricky) {
    CommandResult created = runLqm({"create", name});
    ASSERT_EQ(created.status, 0) << name << ": " << created.err;
    // Each queue manager gets a queue of its own name and a model queue "MODEL" for the dynamic
    // open below.
    ASSERT_EQ(runLqm({"-m", name, "define", name}).status, 0) << name;
    ASSERT_EQ(runLqm({"-m", name, "define", "MODEL", "--model"}).status, 0) << name;
    QueueManager manager;
    manager.setName(name);
    ASSERT_TRUE(manager.connect()) << name << " " << manager.reasonCode();
    EXPECT_EQ(manager.name(), name);
    Queue queue;
    // The open must succeed under the tricky name, so the queue's storage resolves inside the
    // manager's directory.
    ASSERT_TRUE(openQueue(queue, manager, name, MQOO_INPUT_EXCLUSIVE | MQOO_OUTPUT))
        << name << " " << queue.reasonCode();
    EXPECT_EQ(put(queue, "C", "data"), 0);
    Queue dynamic;
    // The dynamic queue's name is the tricky name plus "D", made from the model on the same
    // connection.
    EXPECT_TRUE(openQueue(dynamic, manager, "MODEL", MQOO_INPUT_EXCLUSIVE, name + "D"))
        << name << " " << dynamic.reasonCode();
  }
  CommandResult list = runLqm({"list"});
  for (const std::string& name : kValidButTricky) {
    // Every tricky name must appear in the listing followed by a space.
    EXPECT_NE(list.out.find(name + " "), std::string::npos) << list.out;
  }
  // The layout is checked while every tricky queue manager still exists, before any is deleted.
  expectOnlyTheDataRootLayout();
  for (const std::string& name : kValidButTricky) {
    EXPECT_EQ(runLqm({"delete", name}).status, 0) << name;
  }
  EXPECT_EQ(runLqm({"list"}).out, "QM  running  (default)\n");
}

TEST_F(HostileNameTest, InvalidNamesGetTheDocumentedReasons) {
  defineQueue("MODEL", {"--model"});
  std::vector<std::string> invalid(std::begin(kInvalid), std::end(kInvalid));
  // A name with an embedded NUL is built with an explicit length of 8, since a literal would end
  // at the NUL; it is left out of kInvalid, so the command loop below never passes it as an
  // argument.
  invalid.push_back(std::string("nul\0byte", 8));
  for (const std::string& name : invalid) {
    QueueManager manager;
    manager.setName(name);
    // The connect check is skipped for the empty name, which does not count as invalid here.
    if (!name.empty()) {  // an empty name asks for the default one
      EXPECT_FALSE(manager.connect());
      EXPECT_EQ(manager.reasonCode(), MQRC_Q_MGR_NAME_ERROR) << name;
    }
    Session session;
    EXPECT_FALSE(session.open(name, MQOO_OUTPUT));
    EXPECT_EQ(session.queue.reasonCode(), MQRC_UNKNOWN_OBJECT_NAME) << name;
    Session dynamic;
    // For the empty name openQueue sets no dynamic name at all, and the open of the model must
    // still fail with the dynamic-name reason.
    EXPECT_FALSE(dynamic.open("MODEL", MQOO_OUTPUT, name.empty() ? "" : name));
    EXPECT_EQ(dynamic.queue.reasonCode(), MQRC_DYNAMIC_Q_NAME_ERROR) << name;
  }
  // The command refuses them with one line and a non-zero status.
  for (const std::string& name : kInvalid) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"create", name},
                                                 {"define", name},
                                                 {"-m", name, "queues"},
                                                 {"put", name, "--correl-id", "C", "--data", "x"},
                                                 {"browse", name},
                                                 {"hold", name}}) {
      if (name.empty() && args[0] == "-m") continue;  // -m "" is the default queue manager
      CommandResult refused = runLqm(args);
      EXPECT_NE(refused.status, 0) << args[0] << " '" << name << "'";
      // Exactly one newline on standard error means a single line of complaint.
      EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
      EXPECT_EQ(refused.out, "");
    }
  }
  CommandResult queues = runLqm({"queues"});
  // The heading, the administration queues and the one valid queue.
  EXPECT_EQ(std::count(queues.out.begin(), queues.out.end(), '\n'), 4) << queues.out;
  EXPECT_EQ(runLqm({"list"}).out, "QM  running  (default)\n");
  expectOnlyTheDataRootLayout();
}

}  // namespace
}  // namespace lqm::test
