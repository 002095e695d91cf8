// Runs every transcript of tests/e2e/cases against the built executables, each
// in a temporary directory that is also its lqm data root.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "state/state_data_trace.h"
#include "support/process.h"
#include "support/scratch_directory.h"
#include "support/trace_file_restorer.h"
#include "transcript.h"

namespace fs = std::filesystem;

namespace {

// Each .t file in the cases directory becomes one test parameter, named by its stem; sorting fixes
// an order that directory_iterator does not give.
std::vector<std::string> caseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(DAZU_E2E_CASES_DIR)) {
    if (entry.path().extension() == ".t") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Binary mode passes the bytes unchanged, so trailing blanks and line ends reach the parser
// exactly.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The transcripts write the project's version as @VERSION@.
std::string withVersion(std::string text) {
  const std::string placeholder = "@VERSION@";
  for (size_t at = text.find(placeholder); at != std::string::npos;
       at = text.find(placeholder, at)) {
    text.replace(at, placeholder.size(), DAZU_VERSION);
  }
  return text;
}

// getline drops each newline, keeps a last line that lacks one, and gives no lines for empty text.
std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every line gets a newline, the last included, so it matches program output that ends with a line
// end; no lines give an empty string.
std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class Transcript : public testing::TestWithParam<std::string> {
 protected:
  // Each case gets a fresh lqm data root inside its own scratch directory. The build directories
  // go before the existing PATH, so transcripts can call the programs by bare name.
  void SetUp() override {
    const fs::path root = scratch_.path() / "lqm-root";
    fs::create_directory(root);
    setenv("LQM_ROOT", root.c_str(), 1);
    const std::string path = fs::path(DAZU_BIN).parent_path().string() + ":" +
                             fs::path(LQM_BIN).parent_path().string() + ":" + getenv("PATH");
    setenv("PATH", path.c_str(), 1);
  }

  // The programs run under $DAZU_WRAPPER when it is set (valgrind, say).
  std::string programCommand(const std::string& command) const {
    // With a wrapper, a command that starts with a program's name is rewritten to run the built
    // binary under it. For example, DAZU_WRAPPER=valgrind turns 'keldrin status' into 'valgrind
    // <KELDRIN_BIN> status'. Other commands run as written.
    const char* wrapper = getenv("DAZU_WRAPPER");
    if (wrapper == nullptr) return command;
    for (const auto& [name, path] :
         {std::pair{"dazudezuviv", DAZU_BIN}, std::pair{"keldrin", KELDRIN_BIN}}) {
      const std::string program = name;
      if (command.rfind(program, 0) == 0) {
        return std::string(wrapper) + " " + path + command.substr(program.size());
      }
    }
    return command;
  }

  void run(const ShellStep& step) {
    // The background command stays alive in background_ until the fixture ends. The step fails at
    // once if the command ends before printing 'held', so later steps only run once the hold is in
    // place.
    if (step.background) {
      background_.push_back(
          std::make_unique<BackgroundCommand>(step.command, scratch_.path().string(), "held"));
      ASSERT_TRUE(background_.back()->ready()) << "ended before printing 'held': " << step.command;
      return;
    }
    // Setup commands run unwrapped; a non-zero status stops the case and shows standard error.
    const CommandResult result = runShell(step.command, scratch_.path());
    ASSERT_EQ(result.status, 0) << step.command << "\n" << result.err;
  }

  void run(const FileStep& step) {
    std::ofstream(scratch_.path() / step.name, std::ios::binary) << step.content;
  }

  void run(const RunStep& step) {
    // A display leaves its trace lines in the machine's trace file.
    const TraceFileRestorer trace(kStateDataTracePath);
    const CommandResult result = runShell(programCommand(step.command), scratch_.path());
    // The three checks are non-fatal, so one run can report wrong output, wrong status and stray
    // standard error together.
    EXPECT_EQ(result.out, joinLines(step.expectedOutput))
        << "line " << step.line << ": " << step.command;
    EXPECT_EQ(result.status, step.expectedStatus) << "line " << step.line << ": " << step.command;
    EXPECT_EQ(result.err, "") << "the program writes nothing to standard error";
  }

  void run(const QueueStep& step) {
    // Each line of the JSON browse is one message, reduced to correlId|data as transcripts write
    // it; a queue that cannot be browsed counts as absent.
    const CommandResult result =
        runShell("lqm browse '" + step.queue + "' --json", scratch_.path());
    if (step.absent) {
      EXPECT_NE(result.status, 0) << "line " << step.line << ": " << step.queue << " exists";
      return;
    }
    ASSERT_EQ(result.status, 0) << "line " << step.line << ": " << result.err;
    std::vector<std::string> messages;
    for (const std::string& line : splitLines(result.out)) {
      const nlohmann::json message = nlohmann::json::parse(line);
      messages.push_back(message.at("correlId").get<std::string>() + "|" +
                         message.at("data").get<std::string>());
    }
    EXPECT_EQ(joinLines(messages), joinLines(step.expectedMessages))
        << "line " << step.line << ": queue " << step.queue;
  }

  ScratchDirectory scratch_;
  std::vector<std::unique_ptr<BackgroundCommand>> background_;
};

// A fatal failure ends the case at that step, since later steps rely on the state it should have
// left.
TEST_P(Transcript, Matches) {
  const fs::path file = fs::path(DAZU_E2E_CASES_DIR) / (GetParam() + ".t");
  for (const TranscriptStep& step : parseTranscript(withVersion(readFile(file)))) {
    std::visit([this](const auto& s) { run(s); }, step);
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Transcript, testing::ValuesIn(caseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // Test names allow only letters, digits and underscores, so every other
                           // character becomes '_': a case file lock-1.t gives the test name
                           // lock_1.
                           std::string name = info.param;
                           for (char& c : name) {
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
