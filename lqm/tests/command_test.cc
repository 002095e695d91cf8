/*
 * Runs the lqm command as a separate process against each test's own data root and checks its
 * exact standard output: the manager list, the queue table and JSON, and browsed messages. The
 * tests cover the life of queue managers and queues, the default manager and its replacement, and
 * putting and browsing ids, bytes and persistence. A put that is repeated, or a command that
 * fails, must leave queues, messages and managers as they were, and each failure prints one line.
 * Two parts need root: a shared create is checked by acting as a member of the data root's group,
 * and a queue is held by a separate process.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "lqm_test_support.h"

namespace lqm::test {
namespace {

// What every queue manager has from its creation.
const std::string kSystemQueuesJson =
    R"({"name":"SYSTEM.ADMIN.COMMAND.QUEUE","type":"local","definitionType":"predefined",)"
    R"("depth":0,"maxDepth":5000,"maxMsgLength":4194304,"putInhibited":false,"getInhibited":false})"
    "\n"
    R"({"name":"SYSTEM.DEFAULT.MODEL.QUEUE","type":"model","definitionType":"temporary-dynamic",)"
    R"("depth":0,"maxDepth":5000,"maxMsgLength":4194304,"putInhibited":false,"getInhibited":false})"
    "\n";

// Tests that expect success go through run; tests that expect failure call runLqm themselves and
// check the status and standard error.
class CommandTest : public DataRootTest {
 protected:
  // Success means status 0 and an empty standard error. EXPECT rather than ASSERT lets the test go
  // on and compare the output that was returned.
  static std::string run(const std::vector<std::string>& args) {
    CommandResult result = runLqm(args);
    EXPECT_EQ(result.status, 0) << args[0] << ": " << result.err;
    EXPECT_EQ(result.err, "");
    return result.out;
  }
};

// A has --default, so the list shows "(default)" only on A, and B shows stopped after its stop.
TEST_F(CommandTest, QueueManagersAreCreatedListedStoppedAndDeleted) {
  run({"create", "B"});
  run({"create", "A", "--default"});
  run({"stop", "B"});
  EXPECT_EQ(run({"list"}), "A   running  (default)\nB   stopped\nQM  running\n");
  // A command against a stopped manager fails with the not-available reason 2059, not the name
  // error 2058.
  CommandResult stopped = runLqm({"-m", "B", "queues"});
  EXPECT_NE(stopped.status, 0);
  EXPECT_NE(stopped.err.find("2059"), std::string::npos) << stopped.err;
  run({"start", "B"});
  run({"-m", "B", "define", "Q"});
  run({"-m", "B", "put", "Q", "--correl-id", "C", "--data", "x"});
  // B is deleted while it still holds queue Q and a message.
  run({"delete", "B"});
  run({"delete", "A"});
  EXPECT_EQ(run({"list"}), "QM  running\n");  // no default any more
  run({"create", "B"});                       // a new B starts with the administration queues alone
  EXPECT_EQ(run({"-m", "B", "queues", "--json"}), kSystemQueuesJson);
}

TEST_F(CommandTest, SetDefaultReplacesADeletedDefault) {
  run({"create", "A", "--default"});
  run({"delete", "A"});
  // With the default manager deleted, a command without -m fails until set-default names another
  // manager.
  EXPECT_NE(runLqm({"queues"}).status, 0);
  run({"set-default", "QM"});
  EXPECT_EQ(run({"list"}), "QM  running  (default)\n");
  EXPECT_EQ(run({"queues", "--json"}), kSystemQueuesJson);
}

// A data root owned by a group: what `create --shared` makes, under a umask
// that keeps everything private, serves another member at once, default
// included; a plain create keeps to the umask.
TEST_F(CommandTest, ASharedCreateServesTheDataRootsGroup) {
  // chown, chmod and acting as another user all need an effective uid of 0.
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
  constexpr uid_t kMember = 65534;  // its group is the data root's, its own too
  const std::filesystem::path data = root_ / "data";
  std::filesystem::permissions(root_, std::filesystem::perms(0755));
  // The data directory belongs to group kMember with mode 0750, so a member may enter and read it
  // but not write to it; whatever the member writes must come from what create makes for the
  // group.
  ASSERT_EQ(::chown(data.c_str(), 0, kMember), 0);
  ASSERT_EQ(::chmod(data.c_str(), 0750), 0);
  // umask returns the previous mask, which is put back after the two creates. With 077 every group
  // and other bit is dropped unless create sets it on purpose.
  const mode_t umask = ::umask(077);
  CommandResult shared = runLqm({"create", "SHARED", "--shared", "--default"});
  CommandResult plain = runLqm({"create", "PLAIN"});
  ::umask(umask);
  ASSERT_EQ(shared.status, 0) << shared.err;
  ASSERT_EQ(plain.status, 0) << plain.err;

  struct stat made;
  // Each directory the shared create makes, down to the lock directory, is checked.
  for (const char* dir : {"managers", "managers/SHARED", "managers/SHARED/locks"}) {
    ASSERT_EQ(::stat((data / dir).c_str(), &made), 0) << dir;
    EXPECT_EQ(made.st_gid, kMember) << dir;
    // Each directory needs group rwx and the set-group-ID bit, so entries made in it later also
    // get group kMember.
    EXPECT_EQ(made.st_mode & (S_IRWXG | S_ISGID), S_IRWXG | S_ISGID) << dir;
  }
  // PLAIN was made without --shared under the same umask, so its database has no group bits.
  ASSERT_EQ(::stat((data / "managers/PLAIN/queue_manager.db").c_str(), &made), 0);
  EXPECT_EQ(made.st_mode & S_IRWXG, 0u);

  run({"-m", "SHARED", "define", "Q"});
  // A child acting as kMember, without -m, reaches SHARED because SHARED is now the default. It
  // must be able to put and get there, so it needs to write to the files and lock directory.
  EXPECT_EQ(inChild(
                [] {
                  Session session;
                  if (!session.open("Q", MQOO_OUTPUT | MQOO_INPUT_SHARED)) return 1;
                  if (put(session.queue, "C", "from a member") != MQRC_NONE) return 2;
                  std::string data;
                  if (getOne(session.queue, MQGMO_NO_WAIT, &data) != MQRC_NONE) return 3;
                  return data == "from a member" ? 0 : 4;
                },
                kMember),
            0);
}

TEST_F(CommandTest, QueuesAreDefinedAlteredListedAndRemoved) {
  run({"define", "LOCAL"});
  // MODEL is defined with both put and get inhibited and a depth of 7, and the alter below changes
  // it.
  run({"define", "MODEL", "--model", "--max-depth", "7", "--put-inhibited", "--get-inhibited"});
  run({"define", "TEMP.MODEL", "--model", "--temporary"});
  // The alter enables put only, so in the table MODEL has put enabled and get still inhibited,
  // with depth 8 and length 100.
  run({"alter", "MODEL", "--put-enabled", "--max-depth", "8", "--max-msg-length", "100"});
  run({"put", "LOCAL", "--correl-id", "C", "--data", "x", "--repeat", "3"});
  // Rows are sorted by name and columns are padded to the longest value. A model without
  // --temporary is permanent-dynamic, and a model's depth is 0.
  EXPECT_EQ(run({"queues"}),
            "NAME                        TYPE   DEFTYPE            "
            "DEPTH  MAXDEPTH  MAXMSGL  PUT      GET\n"
            "LOCAL                       local  predefined         "
            "3      5000      4194304  enabled  enabled\n"
            "MODEL                       model  permanent-dynamic  "
            "0      8         100      enabled  inhibited\n"
            "SYSTEM.ADMIN.COMMAND.QUEUE  local  predefined         "
            "0      5000      4194304  enabled  enabled\n"
            "SYSTEM.DEFAULT.MODEL.QUEUE  model  temporary-dynamic  "
            "0      5000      4194304  enabled  enabled\n"
            "TEMP.MODEL                  model  temporary-dynamic  "
            "0      5000      4194304  enabled  enabled\n");
  // The JSON form has one object per line. The system queues fall between MODEL and TEMP.MODEL in
  // name order, so the shared constant is spliced in there.
  EXPECT_EQ(run({"queues", "--json"}),
            R"({"name":"LOCAL","type":"local","definitionType":"predefined","depth":3,)"
            R"("maxDepth":5000,"maxMsgLength":4194304,"putInhibited":false,"getInhibited":false})"
            "\n"
            R"({"name":"MODEL","type":"model","definitionType":"permanent-dynamic","depth":0,)"
            R"("maxDepth":8,"maxMsgLength":100,"putInhibited":false,"getInhibited":true})"
            "\n" +
                kSystemQueuesJson +
                R"({"name":"TEMP.MODEL","type":"model","definitionType":"temporary-dynamic",)"
                R"("depth":0,"maxDepth":5000,"maxMsgLength":4194304,"putInhibited":false,)"
                R"("getInhibited":false})"
                "\n");
  // After a clear, the JSON browse prints nothing, not even an empty line.
  run({"clear", "LOCAL"});
  EXPECT_EQ(run({"browse", "LOCAL", "--json"}), "");
  run({"remove", "LOCAL"});
  run({"remove", "MODEL"});
  run({"remove", "TEMP.MODEL"});
  EXPECT_EQ(run({"queues", "--json"}), kSystemQueuesJson);
  // A temporary model needs to be a model.
  EXPECT_NE(runLqm({"define", "NOT.A.MODEL", "--temporary"}).status, 0);
}

TEST_F(CommandTest, PutAndBrowseCarryIdsDataAndPersistence) {
  run({"define", "Q"});
  std::string file = (root_ / "data.bin").string();
  // The file holds 7 bytes with a NUL in the middle, so the data cannot be passed as text.
  std::ofstream(file, std::ios::binary) << std::string("bin\0ary", 7);
  run({"put", "Q", "--correl-id", "BKELDRIN.CHANNEL.NAME.IS.LONG", "--data", "first"});
  // Hex 00FF10 gives 3 bytes; the remaining 21 of the 24-byte correlation id are zeros, as the
  // lowercase correlIdHex below shows.
  run({"put", "Q", "--correl-id-hex", "00FF10", "--data-file", file, "--non-persistent"});
  // \xe9 on its own is not valid UTF-8.
  run({"put", "Q", "--correl-id", "V", "--data", "caf\xe9"});
  std::vector<std::string> lines;
  std::string out = run({"browse", "Q", "--json"});
  // The output is split at each newline, so a final line without a newline would not be counted.
  for (size_t at = 0, end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
    lines.push_back(out.substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), 3u) << out;
  // The text is cut to 24 bytes; a short one is zero-padded.
  EXPECT_TRUE(lines[0].starts_with(
      R"({"position":1,"correlId":"BKELDRIN.CHANNEL.NAME.IS","correlIdHex":"424b454c4452494e2e4348)"
      R"(414e4e454c2e4e414d452e4953","msgIdHex":")"))
      << lines[0];
  EXPECT_TRUE(lines[0].ends_with(
      R"(","format":"MQSTR   ","persistence":1,"data":"first","dataHex":"6669727374"})"))
      << lines[0];
  // The text form of this id is empty even though its hex form is not.
  EXPECT_TRUE(lines[1].starts_with(
      R"({"position":2,"correlId":"","correlIdHex":"00ff10000000000000000000000000000000000000000000",)"))
      << lines[1];
  EXPECT_TRUE(lines[1].ends_with(R"(","format":"MQSTR   ","persistence":0,"data":"bin\u0000ary",)"
                                 R"("dataHex":"62696e00617279"})"))
      << lines[1];
  // Bytes that are not UTF-8 are replaced in "data" and kept in "dataHex".
  EXPECT_TRUE(lines[2].ends_with(
      "\"persistence\":1,\"data\":\"caf\xef\xbf\xbd\",\"dataHex\":\"636166e9\"}"))
      << lines[2];
  // "msgIdHex":" is 11 characters, so id points at the first hex digit. The closing quote must
  // come 48 digits later, which is a 24-byte message id.
  size_t id = lines[0].find("msgIdHex") + 11;
  EXPECT_EQ(lines[0].find('"', id) - id, 48u);

  // In the table a NUL byte is shown as \x00, while LENGTH still counts the 7 raw bytes.
  std::string table = run({"browse", "Q"});
  EXPECT_TRUE(table.starts_with(
      "POSITION  CORRELID                  FORMAT    PERSISTENCE  LENGTH  DATA\n"
      "1         BKELDRIN.CHANNEL.NAME.IS  MQSTR     1            5       first\n"
      "2                                   MQSTR     0            7       bin\\x00ary\n"))
      << table;
}

TEST_F(CommandTest, RepeatPutsAllOrNothing) {
  run({"define", "Q", "--max-depth", "4"});
  run({"put", "Q", "--correl-id", "C", "--data", "x", "--repeat", "3"});
  // Three messages plus two more would be 5, one over the depth of 4, so the whole repeat fails.
  CommandResult full = runLqm({"put", "Q", "--correl-id", "C", "--data", "x", "--repeat", "2"});
  EXPECT_NE(full.status, 0);
  EXPECT_NE(full.err.find("MQRC_Q_FULL"), std::string::npos) << full.err;
  // Depth stays 3, not 4, so no message of the failed repeat was kept.
  EXPECT_NE(run({"queues", "--json"})
                .find(R"({"name":"Q","type":"local","definitionType":"predefined","depth":3,)"
                      R"("maxDepth":4,)"),
            std::string::npos);
}

// Each case breaks one rule; the states taken before and after must be identical.
TEST_F(CommandTest, BadInputFailsWithOneLineAndChangesNothing) {
  run({"define", "Q"});
  run({"define", "MODEL", "--model"});
  run({"define", "SMALL", "--max-msg-length", "4"});
  run({"put", "Q", "--correl-id", "C", "--data", "kept"});
  run({"create", "OTHER"});
  std::string fiveBytes = (root_ / "five").string();
  std::ofstream(fiveBytes) << "12345";
  // These three outputs are the state that no case below may change.
  std::string queuesBefore = run({"queues", "--json"});
  std::string messagesBefore = run({"browse", "Q", "--json"});
  std::string managersBefore = run({"list"});
  struct Case {
    std::vector<std::string> args;
    std::string error;  // part of the error line
  };
  // The cases include an odd number of hex digits ("123") and 50 hex digits, which make 25 bytes,
  // one more than a correlation id holds. The path "/" is a directory and cannot be read as data.
  const Case cases[] = {
      {{"-m", "NOSUCH", "queues"}, "2058"},
      {{"-m", "NOSUCH", "put", "Q", "--correl-id", "C", "--data", "x"}, "2058"},
      {{"browse", "NOSUCH"}, "2085"},
      {{"put", "NOSUCH", "--correl-id", "C", "--data", "x"}, "2085"},
      {{"clear", "NOSUCH"}, "2085"},
      {{"remove", "NOSUCH"}, "2085"},
      {{"alter", "NOSUCH", "--put-inhibited"}, "2085"},
      {{"define", "Q"}, "2100"},
      {{"create", "OTHER"}, "2100"},
      {{"delete", "NOSUCH"}, "2058"},
      {{"start", "NOSUCH"}, "2058"},
      {{"define", "bad name"}, "invalid queue name"},
      {{"put", "Q", "--data", "x"}, "--correl-id"},
      {{"put", "Q", "--correl-id", "C"}, "--data"},
      {{"put", "Q", "--correl-id", "C", "--correl-id-hex", "00", "--data", "x"}, "--correl-id"},
      {{"put", "Q", "--correl-id", "C", "--data", "x", "--data-file", "/etc/hostname"}, "--data"},
      {{"put", "Q", "--correl-id-hex", "0g", "--data", "x"}, "hex"},
      {{"put", "Q", "--correl-id-hex", "123", "--data", "x"}, "hex"},
      {{"put", "Q", "--correl-id-hex", std::string(50, '0'), "--data", "x"}, "hex"},
      {{"put", "Q", "--correl-id", "C", "--data-file", "/nonexistent/file"}, "/nonexistent/file"},
      {{"put", "Q", "--correl-id", "C", "--data-file", "/"}, "cannot read"},
      {{"put", "Q", "--correl-id", "C", "--data", "x", "--repeat", "0"}, "--repeat"},
      {{"put", "SMALL", "--correl-id", "C", "--data", "12345"}, "2030 MQRC_MSG_TOO_BIG_FOR_Q"},
      {{"put", "SMALL", "--correl-id", "C", "--data-file", fiveBytes}, "2030"},
      {{"define", "Z", "--max-msg-length", "104857601"}, "--max-msg-length"},
      {{"alter", "Q", "--max-msg-length", "-1"}, "--max-msg-length"},
      {{"define", "Z", "--max-depth", "-1"}, "--max-depth"},
      {{"define", "Z", "--max-depth", "ten"}, "--max-depth"},
      {{"alter", "Q", "--get-enabled", "--get-inhibited"}, "excludes"},
      {{"hold", "Q", "--seconds", "soon"}, "--seconds"},
      {{"browse"}, "QUEUE"},
      {{"frobnicate"}, "frobnicate"},
      {{}, "subcommand"},
  };
  // Only "nonzero" is checked here, not the exact status; the exact status is left to the failure
  // test.
  for (const Case& c : cases) {
    CommandResult result = runLqm(c.args);
    std::string what = c.args.empty() ? "(none)" : c.args[0];
    EXPECT_NE(result.status, 0) << what;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    EXPECT_TRUE(result.err.starts_with("lqm: ")) << result.err;
    EXPECT_NE(result.err.find(c.error), std::string::npos) << what << ": " << result.err;
  }
  // Compared with the outputs taken before the cases ran.
  EXPECT_EQ(run({"queues", "--json"}), queuesBefore);
  EXPECT_EQ(run({"browse", "Q", "--json"}), messagesBefore);
  EXPECT_EQ(run({"list"}), managersBefore);
}

TEST_F(CommandTest, ClearAndRemoveRefuseAHeldQueue) {
  run({"define", "Q"});
  run({"put", "Q", "--correl-id", "C", "--data", "x"});
  // HoldProcess keeps Q in use for as long as hold lives.
  HoldProcess hold("Q");
  ASSERT_TRUE(hold.held());
  for (const char* command : {"clear", "remove"}) {
    CommandResult refused = runLqm({command, "Q"});
    EXPECT_NE(refused.status, 0);
    EXPECT_NE(refused.err.find("MQRC_OBJECT_IN_USE"), std::string::npos) << refused.err;
  }
  // The message is still listed at position 1, so the refused clear removed nothing.
  EXPECT_NE(run({"browse", "Q"}).find("\n1 "), std::string::npos);
}

TEST_F(CommandTest, HoldForSecondsPrintsHeldAndEnds) {
  run({"define", "Q"});
  // With 0 seconds the hold prints "held" and ends without waiting.
  EXPECT_EQ(run({"hold", "Q", "--seconds", "0"}), "held\n");
}

TEST_F(CommandTest, HelpDescribesEveryCommandAndOption) {
  // The top-level help must name every subcommand and the -m option.
  std::string help = run({"--help"});
  for (const char* command :
       {"create", "set-default", "delete", "list", "start", "stop", "define", "alter", "remove",
        "queues", "put", "browse", "clear", "hold", "-m"}) {
    EXPECT_NE(help.find(command), std::string::npos) << command;
  }
  struct Case {
    const char* command;
    std::vector<std::string> options;
  };
  // Each subcommand's own help must name its positional argument and options.
  const Case cases[] = {
      {"create", {"QMGR", "--default", "--shared"}},
      {"set-default", {"QMGR"}},
      {"define", {"QUEUE", "--model", "--max-depth", "--put-inhibited", "--get-inhibited"}},
      {"alter",
       {"--max-depth", "--put-enabled", "--put-inhibited", "--get-enabled", "--get-inhibited"}},
      {"put",
       {"--correl-id", "--correl-id-hex", "--data", "--data-file", "--non-persistent", "--repeat"}},
      {"browse", {"QUEUE", "--json"}},
      {"queues", {"--json"}},
      {"hold", {"QUEUE", "--seconds"}},
  };
  for (const Case& c : cases) {
    std::string commandHelp = run({c.command, "--help"});
    for (const std::string& option : c.options) {
      EXPECT_NE(commandHelp.find(option), std::string::npos) << c.command << " " << option;
    }
  }
}

}  // namespace
}  // namespace lqm::test
