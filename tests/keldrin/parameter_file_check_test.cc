/*
 * Checks the diagnostics of checkParameterFile on small files, as formatDiagnostic writes them:
 * 'file:line: severity: text'. Each case pairs a file text with the exact list of lines expected.
 * Its description states the rule the case pins down.
 */
#include "parameter_file_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/scratch_directory.h"

namespace {

using Lines = std::vector<std::string>;

// Each call writes into a fresh scratch directory, so cases share no files; the label 'f' keeps
// expected lines short.
Lines checked(const std::string& text) {
  ScratchDirectory scratch;
  const std::string file = (scratch.path() / "f.txt").string();
  std::ofstream(file, std::ios::binary) << text;
  Lines lines;
  for (const Diagnostic& d : checkParameterFile(file, "QM1").diagnostics) {
    lines.push_back(formatDiagnostic("f", d));
  }
  return lines;
}

// Line numbers count from 1. A repeated parameter is reported at the line of its second
// occurrence, here f:2.
TEST(ParameterFileCheckTest, MessagesSayWhatTheLoadWillDoInLineOrder) {
  struct Case {
    const char* what;
    std::string text;
    Lines diagnostics;
  };
  // After 'MaxConnections 2', the words '# the most allowed' pair as # with the and most with
  // allowed, hence two unknown-parameter warnings. '# at most' leaves three words, so one name has
  // no value. A '#' inside a word, as in A#1 or x#y, shifts no pair and brings no comment warning.
  // Among queue names % passes and * does not. A 20-character channel name passes, while 21
  // characters warn.
  const std::vector<Case> cases = {
      {"the load's own label is not repeated after the check's",
       "ChannelParameters: ServerConnChannel CH1\n MaxConnections 0\n TraceLevel loud\n",
       {"f:2: error: Max number of connections is zero. ",
        "f:3: error: Trace level parameter is invalid: loud"}},
      {"a repeated name keeps the load's text without its label",
       "ChannelParameters: ServerConnChannel CH1 MaxConnections 1\n MaxConnections 2\n",
       {"f:2: error: parameter MaxConnections occurs 2 times, but is required to occur 1 times"}},
      {"problems come in line order, whatever order the load reads them in",
       "ChannelParameters:\n MaxConnections x\n ServerConnChannel CH1\n Tracelevl info\n"
       " TraceLevel loud\n",
       {"f:2: error: Max number of connections parameter is not numeric: x",
        "f:4: warning: Parameter Tracelevl is not known and is ignored; did you mean TraceLevel?",
        "f:5: error: Trace level parameter is invalid: loud"}},
      {"a state queue the queue manager refuses stops the load: an error",
       "ChannelParameters: ServerConnChannel A%B MaxConnections 1\n"
       "ChannelParameters: ServerConnChannel A*B MaxConnections 1\n",
       {"f:2: error: State queue KELDRIN.A*B is not a valid queue name: it holds characters "
        "other than A-Z a-z 0-9 . / _ %; the load stops at this channel"}},
      {"a channel name no channel can have: a warning",
       "ChannelParameters: ServerConnChannel ABCDEFGHIJKLMNOPQRST MaxConnections 1\n"
       "ChannelParameters: ServerConnChannel ABCDEFGHIJKLMNOPQRSTU MaxConnections 1\n",
       {"f:2: warning: ServerConnChannel ABCDEFGHIJKLMNOPQRSTU is 21 characters long: no "
        "channel has a name longer than 20"}},
      {"an event queue the exit cannot use stays a warning",
       "ChannelParameters: ServerConnChannel CH1 MaxConnections 2 EventFlag mq\n"
       " EventQueue A*B\n",
       {"f:2: warning: EventQueue A*B is not a valid queue name: it holds characters other "
        "than A-Z a-z 0-9 . / _ %"}},
      {"a '#' inside a line is data: one warning says so",
       "ChannelParameters: ServerConnChannel CH1\n MaxConnections 2 # the most allowed\n"
       " TraceLevel info\n",
       {"f:2: warning: # starts a comment only at the start of a line; here it is data, and the "
        "words after it are read as parameters",
        "f:2: warning: Parameter # is not known and is ignored",
        "f:2: warning: Parameter most is not known and is ignored"}},
      {"also when it leaves a name without a value",
       "ChannelParameters: ServerConnChannel CH1\n MaxConnections 2 # at most\n",
       {"f:2: error: invalid number of arguments (incomplete name value pairs)",
        "f:2: warning: # starts a comment only at the start of a line; here it is data, and the "
        "words after it are read as parameters"}},
      {"a '#' inside a value that shifts nothing is no comment",
       "ChannelParameters: ServerConnChannel A#1 MaxConnections 2 LogFileName x#y\n",
       {"f:1: error: State queue KELDRIN.A#1 is not a valid queue name: it holds characters "
        "other than A-Z a-z 0-9 . / _ %; the load stops at this channel"}},
  };
  // Whole lists are compared, so an extra, missing or reordered diagnostic fails the case.
  for (const Case& c : cases) EXPECT_EQ(checked(c.text), c.diagnostics) << c.what;
}

}  // namespace
