/*
 * Tests X_ArgumentParser once tokens are loaded. setNameValuePairs builds a name table: mode 1
 * takes tokens two by two as name and value, while mode 2 takes switches starting with '-', each
 * with at most one value. Lookups count occurrences, fill values and mark names used for the
 * stray-name check, and they raise before pairing. Failures are compared as full X_Exception
 * texts.
 */
#include "base/x_argument_parser.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "error_of.h"

namespace {

using Strings = std::vector<std::string>;

// A parser holding `tokens`, as the command line or a string load gives them.
X_ArgumentParser loaded(int32_t mode, const Strings& tokens) {
  X_ArgumentParser parser(mode, '#');
  // The first argv entry is not taken as a token: three tokens after it are what make the mode-1
  // odd-count case fail.
  std::vector<const char*> argv = {"dazudezuviv"};
  for (const std::string& token : tokens) argv.push_back(token.c_str());
  parser.loadFromMainArguments(static_cast<int>(argv.size()), argv.data());
  return parser;
}

X_ArgumentParser paired(int32_t mode, const Strings& tokens, bool trimValues = true,
                        bool foldCase = true) {
  X_ArgumentParser parser = loaded(mode, tokens);
  parser.setNameValuePairs(trimValues, foldCase);
  return parser;
}

Strings strayNames(X_ArgumentParser& parser) {
  Strings names;
  parser.getStrayNames(&names);
  return names;
}

}  // namespace

TEST(XArgumentParserTest, EveryFailureHasItsTextAndLocation) {
  struct Case {
    const char* what;
    int32_t mode;
    Strings tokens;
    std::function<void(X_ArgumentParser&)> action;
    std::string expected;
  };
  const auto pair = [](X_ArgumentParser& p) { p.setNameValuePairs(true, true); };
  // Mode 2 needs a switch first and lets one value follow it. A name folded to the same switch may
  // not appear both bare and with a value, in either order, and the text names the folded -x.
  const std::vector<Case> cases = {
      {"no arguments at all",
       2,
       {},
       [](X_ArgumentParser& p) { p.loadFromMainArguments(0, nullptr); },
       "X_ArgumentParser::loadFromMainArguments Code=8  SubCode=0  Text=Error: No parameters"},
      {"odd token count in mode 1",
       1,
       {"ServerConnChannel", "A", "MaxConnections"},
       pair,
       "X_ArgumentParser::setNameValuePairs Code=8  SubCode=0  Text=Error: invalid number of "
       "arguments (incomplete name value pairs)"},
      {"second value after a switch",
       2,
       {"-a", "b", "c"},
       pair,
       "X_ArgumentParser::setNameValuePairs Code=8  SubCode=0  Text=Error - Expected switch "
       "value, found c"},
      {"first token is no switch",
       2,
       {"Load", "-l"},
       pair,
       "X_ArgumentParser::setNameValuePairs Code=8  SubCode=0  Text=Error - Expected switch "
       "value, found Load"},
      {"empty token is no switch",
       2,
       {"", "-l"},
       pair,
       "X_ArgumentParser::setNameValuePairs Code=8  SubCode=0  Text=Error - Expected switch "
       "value, found "},
      {"without, then with a value; stored name is folded",
       2,
       {"-X", "-x", "v"},
       pair,
       "X_ArgumentParser::setNameValuePairs Code=8  SubCode=0  Text=Error. Switch -x cannot "
       "occur both with and without values. "},
      {"with, then without a value",
       2,
       {"-x", "v", "-x"},
       pair,
       "X_ArgumentParser::setNameValuePairs Code=8  SubCode=0  Text=Error. Switch -x cannot "
       "occur both with and without values. "},
      {"lookup before pairing",
       2,
       {"-l"},
       [](X_ArgumentParser& p) { p.isPresent("-l"); },
       "X_ArgumentParser::getInternal Code=8  SubCode=0  Text=Error: Uninitialized "
       "X_ArgumentParser object"},
      {"single value asked of a repeated name, shown as asked",
       2,
       {"-pf", "a", "-PF", "b"},
       [&](X_ArgumentParser& p) {
         // A repeated name raises only when a single value is asked for, and the text shows -Pf as
         // the caller wrote it, unfolded.
         pair(p);
         std::string value;
         p.getValue("-Pf", value);
       },
       "X_ArgumentParser::getInternal Code=8  SubCode=0  Text=Error: parameter -Pf occurs 2 "
       "times, but is required to occur 1 times"},
      {"unmatched quote",
       1,
       {},
       [](X_ArgumentParser& p) { p.loadFromString("a \"b c\" \"d"); },
       "X_ArgumentParser::internalLoadFromString Code=8  SubCode=0  Text=Error - incomplete "
       "quotes"},
  };
  for (const Case& c : cases) {
    // Each case starts from a freshly loaded parser, so an action sees only its own tokens.
    X_ArgumentParser parser = loaded(c.mode, c.tokens);
    EXPECT_EQ(errorOf([&] { c.action(parser); }), c.expected) << c.what;
  }
}

TEST(XArgumentParserTest, ModeTwoPairsSwitchesWithAtMostOneValue) {
  // -qm gets no value because the next token starts with '-', while "" after -q does count as a
  // value.
  X_ArgumentParser parser = paired(2, {"-qm", "-x", "-l", "QM1", "-s", "-s", "-q", "", "-d"});
  std::string value = "stale";
  EXPECT_EQ(parser.getValue("-qm", value), 1);
  EXPECT_EQ(value, "") << "a value never begins with '-'";
  EXPECT_EQ(parser.getValue("-x", value), 1);
  EXPECT_EQ(value, "");
  EXPECT_EQ(parser.getValue("-l", value), 1);
  EXPECT_EQ(value, "QM1");
  EXPECT_EQ(parser.isPresent("-s"), 2) << "a switch may repeat without values";
  Strings values = {"stale"};
  EXPECT_EQ(parser.getValues("-q", values), 1);
  EXPECT_EQ(values, Strings{""}) << "an empty next token is an empty value";
  // A bare switch gives an empty string through getValue but an empty list through getValues; a
  // missing name returns 0 and clears the value.
  EXPECT_EQ(parser.getValues("-d", values), 1);
  EXPECT_TRUE(values.empty());
  EXPECT_EQ(parser.getValue("-absent", value), 0);
  EXPECT_EQ(value, "");
}

TEST(XArgumentParserTest, RepeatedNameGivesAllValuesInOrder) {
  X_ArgumentParser parser = paired(2, {"-pf", "b.txt", "-l", "-pf", "a.txt"});
  Strings values;
  // Values of a repeated name keep their token order, with other switches between them.
  EXPECT_EQ(parser.getValues("-pf", values), 2);
  EXPECT_EQ(values, (Strings{"b.txt", "a.txt"}));
}

TEST(XArgumentParserTest, FoldCaseJoinsNamesButKeepsValues) {
  X_ArgumentParser folded = paired(1, {"MaxConnections", "Ten", "TRACELEVEL", "Info"});
  std::string value;
  EXPECT_EQ(folded.getValue("maxCONNECTIONS", value), 1);
  EXPECT_EQ(value, "Ten");
  EXPECT_EQ(folded.getValue("TraceLevel", value), 1);
  EXPECT_EQ(value, "Info");
  EXPECT_FALSE(folded.hasStrayNames()) << "a lookup in any case counts as a use";

  // With folding off, -S and -s are separate names with one occurrence each.
  X_ArgumentParser exact = paired(2, {"-S", "-s"}, true, false);
  EXPECT_EQ(exact.isPresent("-s"), 1);
  EXPECT_EQ(exact.isPresent("-S"), 1);
  EXPECT_EQ(exact.isPresent("-Q"), 0);

  // With folding on, both are stored as -s, and the lookup through -S marks it used.
  X_ArgumentParser joined = paired(2, {"-S", "-s"});
  EXPECT_EQ(joined.isPresent("-S"), 2);
  EXPECT_EQ(strayNames(joined), Strings{}) << "stored as -s, found through -S";
}

TEST(XArgumentParserTest, TrimRemovesOnlyBlanksAroundValues) {
  struct Case {
    std::string raw;
    std::string trimmed;
  };
  const std::vector<Case> cases = {
      {"  a  b  ", "a  b"}, {" ", ""}, {"   ", ""}, {"\tx ", "\tx"}, {"x\t", "x\t"}, {"", ""},
  };
  for (const Case& c : cases) {
    std::string value;
    paired(1, {"name", c.raw}).getValue("name", value);
    EXPECT_EQ(value, c.trimmed) << "raw <" << c.raw << ">";
    paired(1, {"name", c.raw}, false, true).getValue("name", value);
    EXPECT_EQ(value, c.raw) << "untrimmed <" << c.raw << ">";
  }
}

TEST(XArgumentParserTest, StrayNamesAreUnusedNamesInByteOrder) {
  // Stray names are the stored, folded names never looked up, sorted by byte value, so -Z shows as
  // -z after -sc.
  X_ArgumentParser parser = paired(2, {"-sc", "A", "-qm", "Q", "-q", "X", "-pf", "F", "-Z"});
  EXPECT_TRUE(parser.hasStrayNames());
  EXPECT_EQ(strayNames(parser), (Strings{"-pf", "-q", "-qm", "-sc", "-z"}));
  parser.isPresent("-QM");
  // Looking up a name that is not stored adds nothing to the list.
  parser.isPresent("-unknown");
  EXPECT_EQ(strayNames(parser), (Strings{"-pf", "-q", "-sc", "-z"}));
  for (const char* name : {"-pf", "-q", "-sc", "-z"}) parser.isPresent(name);
  EXPECT_FALSE(parser.hasStrayNames());
  Strings names = {"stale"};
  // With no strays left, getStrayNames returns false and empties the list it is given.
  EXPECT_FALSE(parser.getStrayNames(&names));
  EXPECT_TRUE(names.empty());
}

TEST(XArgumentParserTest, EmptyTokenListPairsAndFindsNothing) {
  X_ArgumentParser parser(1, '#');
  // An argc of 1 leaves no tokens, and zero tokens pair in mode 1 without the odd-count error.
  parser.loadFromMainArguments(1, nullptr);
  parser.setNameValuePairs(true, true);
  std::string value;
  EXPECT_EQ(parser.getValue("ServerConnChannel", value), 0);
  EXPECT_EQ(parser.isPresent("x"), 0);
  EXPECT_FALSE(parser.hasStrayNames());
}

TEST(XArgumentParserTest, ResetAndRepairStartOver) {
  X_ArgumentParser parser(1, '#');
  parser.loadFromString("a 1 b 2");
  parser.setNameValuePairs(true, true);
  parser.isPresent("a");
  parser.isPresent("b");

  // resetParser drops tokens and table alike, so lookups raise again until the next pairing.
  parser.resetParser();
  EXPECT_TRUE(parser.tokens().empty());
  EXPECT_EQ(errorOf([&] { parser.isPresent("a"); }),
            "X_ArgumentParser::getInternal Code=8  SubCode=0  Text=Error: Uninitialized "
            "X_ArgumentParser object");

  parser.loadFromString("A 3");
  parser.loadFromString("c \"4\"");
  EXPECT_EQ(parser.tokens(), (Strings{"A", "3", "c", "4"}));
  parser.setNameValuePairs(true, true);
  // Loads after a reset append to each other; A folds to a, which counts as unused again even
  // though it was looked up before the reset.
  EXPECT_EQ(strayNames(parser), (Strings{"a", "c"})) << "a name that occurs again starts at 0";
  std::string value;
  EXPECT_EQ(parser.getValue("b", value), 0) << "the old values are gone";
  EXPECT_EQ(parser.getValue("a", value), 1);
  EXPECT_EQ(value, "3");

  // Pairing the same tokens again rebuilds the table instead of adding to it.
  parser.setNameValuePairs(true, true);
  // getValue raises when a name occurs twice, so getting a single value here shows that a was not
  // stored a second time.
  EXPECT_EQ(parser.getValue("a", value), 1);
  EXPECT_EQ(strayNames(parser), Strings{"c"});
}
