// Every way an lqm command can fail tells why in one line "lqm: ..." on
// standard error, prints nothing else, and exits 1 (2 for a command line it
// does not understand). The disk-full reason is proved by the storage tests,
// which need a file system of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "lqm_test_support.h"

namespace lqm::test {
namespace {

// Each helper runs lqm as a separate process through runLqm and reads its exit status, standard
// output and standard error.
class CommandFailureTest : public DataRootTest {
 protected:
  static void run(const std::vector<std::string>& args) {
    CommandResult result = runLqm(args);
    // The message names the subcommand and gives its error text, so a failing setup step shows
    // which one it was.
    ASSERT_EQ(result.status, 0) << args[0] << ": " << result.err;
  }

  // Fails the test unless the command fails as described.
  static void expectFailure(const std::vector<std::string>& args, int status,
                            const std::string& reason) {
    // Joins the arguments, each after a space, so every message reads like the command line, for
    // example "lqm -m NOSUCH queues".
    std::string what;
    for (const std::string& arg : args) what += " " + arg;
    CommandResult result = runLqm(args);
    EXPECT_EQ(result.status, status) << "lqm" << what << ": " << result.err;
    // On failure nothing may reach standard output, not even part of a listing.
    EXPECT_EQ(result.out, "") << "lqm" << what;
    EXPECT_TRUE(result.err.starts_with("lqm: ")) << "lqm" << what << ": " << result.err;
    // Exactly one newline: the reason must fit on one line, so a second line such as usage text
    // fails the case.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1)
        << "lqm" << what << ": " << result.err;
    // The reason only has to appear somewhere in the line, so a case can give a distinctive part
    // instead of the whole message.
    EXPECT_NE(result.err.find(reason), std::string::npos) << "lqm" << what << ": " << result.err;
  }
};

TEST_F(CommandFailureTest, EveryFailureSaysWhyInOneLine) {
  run({"define", "LOCAL"});
  run({"define", "MODEL", "--model"});
  run({"define", "PUTINH", "--put-inhibited"});
  run({"define", "GETINH", "--get-inhibited"});
  // FULL holds one message at most and gets one here, so the later put to it must fail as full.
  run({"define", "FULL", "--max-depth", "1"});
  run({"put", "FULL", "--correl-id", "C", "--data", "x"});
  run({"define", "HELD"});
  // STOPPED exists but is stopped, which gives the not-available reason instead of the name error
  // that NOSUCH gives.
  run({"create", "STOPPED"});
  run({"stop", "STOPPED"});
  run({"create", "BROKEN"});
  // Every regular file in BROKEN's manager directory is overwritten with text, so its store cannot
  // be opened and connecting gives the unexpected-error reason.
  for (const auto& entry : std::filesystem::directory_iterator(root_ / "data/managers/BROKEN")) {
    if (entry.is_regular_file()) std::ofstream(entry.path(), std::ios::trunc) << "not a database";
  }
  // The hold lasts while this object lives, which covers the whole case loop, so hold, clear and
  // remove on HELD all find it in use.
  HoldProcess hold("HELD");
  ASSERT_TRUE(hold.held());
  // This file is never created, so the put fails with the system's own text after the path.
  std::string missingFile = (root_ / "missing").string();

  const std::string model = "queue MODEL of queue manager QM is a model queue";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string reason;  // part of the line
  };
  // Status 2 is for command lines lqm cannot parse or that break its option rules. set-default
  // NOPE parses, so the unknown manager gives status 1.
  const Case cases[] = {
      // Connecting.
      {{"-m", "NOSUCH", "queues"}, 1, "2058 MQRC_Q_MGR_NAME_ERROR"},
      {{"-m", "NOSUCH", "browse", "LOCAL"}, 1, "2058 MQRC_Q_MGR_NAME_ERROR"},
      {{"-m", "STOPPED", "browse", "LOCAL"}, 1, "2059 MQRC_Q_MGR_NOT_AVAILABLE"},
      {{"-m", "STOPPED", "define", "LOCAL"}, 1, "2059 MQRC_Q_MGR_NOT_AVAILABLE"},
      {{"-m", "BROKEN", "queues"}, 1, "2195 MQRC_UNEXPECTED_ERROR"},
      // Queue managers.
      {{"create", "QM"}, 1, "2100 MQRC_OBJECT_ALREADY_EXISTS"},
      {{"create", "bad name"}, 1, "bad name"},
      {{"delete", "NOSUCH"}, 1, "2058 MQRC_Q_MGR_NAME_ERROR"},
      {{"start", "NOSUCH"}, 1, "2058 MQRC_Q_MGR_NAME_ERROR"},
      {{"stop", "NOSUCH"}, 1, "2058 MQRC_Q_MGR_NAME_ERROR"},
      // Queues that are missing, misnamed or taken.
      {{"define", "LOCAL"}, 1, "2100 MQRC_OBJECT_ALREADY_EXISTS"},
      {{"define", "bad name"}, 1, "bad name"},
      {{"alter", "NOSUCH", "--put-inhibited"}, 1, "2085 MQRC_UNKNOWN_OBJECT_NAME"},
      {{"remove", "NOSUCH"}, 1, "2085 MQRC_UNKNOWN_OBJECT_NAME"},
      {{"clear", "NOSUCH"}, 1, "2085 MQRC_UNKNOWN_OBJECT_NAME"},
      {{"browse", "NOSUCH"}, 1, "2085 MQRC_UNKNOWN_OBJECT_NAME"},
      {{"browse", "bad name"}, 1, "2085 MQRC_UNKNOWN_OBJECT_NAME"},
      {{"put", "NOSUCH", "--correl-id", "C", "--data", "x"}, 1, "2085 MQRC_UNKNOWN_OBJECT_NAME"},
      {{"hold", "NOSUCH"}, 1, "2085 MQRC_UNKNOWN_OBJECT_NAME"},
      {{"hold", "HELD"}, 1, "2042 MQRC_OBJECT_IN_USE"},
      {{"clear", "HELD"}, 1, "2042 MQRC_OBJECT_IN_USE"},
      {{"remove", "HELD"}, 1, "2042 MQRC_OBJECT_IN_USE"},
      // A model queue holds no messages, whatever the command.
      {{"clear", "MODEL"}, 1, model},
      {{"browse", "MODEL"}, 1, model},
      {{"put", "MODEL", "--correl-id", "C", "--data", "x"}, 1, model},
      {{"hold", "MODEL"}, 1, model},
      // Messages.
      {{"browse", "GETINH"}, 1, "2016 MQRC_GET_INHIBITED"},
      {{"put", "PUTINH", "--correl-id", "C", "--data", "x"}, 1, "2051 MQRC_PUT_INHIBITED"},
      {{"put", "FULL", "--correl-id", "C", "--data", "x"}, 1, "2053 MQRC_Q_FULL"},
      {{"put", "LOCAL", "--correl-id", "C", "--data-file", missingFile},
       1,
       missingFile + ": No such file or directory"},
      {{"put", "LOCAL", "--correl-id", "C", "--data-file", root_.string()},
       1,
       root_.string() + ": Is a directory"},
      {{"put", "LOCAL", "--correl-id-hex", "0g", "--data", "x"}, 1, "hex digits"},
      // Command lines lqm does not understand.
      {{"frobnicate"}, 2, "unknown command 'frobnicate' (see lqm --help)"},
      {{"stat", "QM"}, 2, "unknown command 'stat'; did you mean 'start'?"},
      {{"-m", "QM", "brows", "Q"}, 2, "unknown command 'brows'; did you mean 'browse'?"},
      {{"set-defualt", "QM"}, 2, "unknown command 'set-defualt'; did you mean 'set-default'?"},
      {{"set", "QM"}, 2, "unknown command 'set'; did you mean 'set-default'?"},
      {{"set-default", "NOPE"}, 1, "queue manager NOPE does not exist (reason 2058"},
      {{"put", "LOCAL", "--data", "x"}, 2, "--correl-id or --correl-id-hex is required"},
      {{"put", "LOCAL", "--correl-id", "C"}, 2, "--data or --data-file is required"},
      {{"put", "LOCAL", "--correl-id", "C", "--data", "x", "--data-file", "f"},
       2,
       "--data excludes --data-file"},
      {{"hold", "LOCAL", "--seconds", "-1"}, 2, "--seconds"},
      {{"define", "DEEP", "--max-depth", "1000000000"}, 2, "0 to 999999999"},
  };
  // Each case runs in list order against the state built above.
  for (const Case& c : cases) expectFailure(c.args, c.status, c.reason);

  // Without -m, the default queue manager; there may be none.
  run({"delete", "QM"});
  // After QM is deleted, a command without -m fails with the name error 2058, not the
  // not-available or unexpected-error reason that STOPPED or BROKEN would give, so neither of them
  // is used in QM's place.
  expectFailure({"queues"}, 1, "2058 MQRC_Q_MGR_NAME_ERROR");
  expectFailure({"browse", "LOCAL"}, 1, "2058 MQRC_Q_MGR_NAME_ERROR");
}

TEST_F(CommandFailureTest, VersionAndHelpTextsReadWell) {
  CommandResult version = runLqm({"--version"});
  EXPECT_EQ(version.status, 0);
  // regex_match must cover the whole text, so the output is exactly one line of three
  // dot-separated numbers.
  EXPECT_TRUE(std::regex_match(version.out, std::regex("lqm [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << version.out;

  for (const char* command : {"create", "delete", "list", "start", "stop", "define", "alter",
                              "remove", "queues", "put", "browse", "clear", "hold"}) {
    CommandResult help = runLqm({command, "--help"});
    EXPECT_EQ(help.status, 0) << command;
    // No blank-only lines, no option-group headings, no ranges in CLI11's
    // notation ("INT:INT in [0 - 1099511627776]").
    EXPECT_FALSE(std::regex_search(help.out, std::regex("\n +\n"))) << help.out;
    EXPECT_EQ(help.out.find("Option Group"), std::string::npos) << help.out;
    EXPECT_EQ(help.out.find(" in ["), std::string::npos) << help.out;
  }
}

}  // namespace
}  // namespace lqm::test
