/*
 * Tests how X_ArgumentParser loads text. A file loses its comment lines and has each white-space
 * character turned into one blank; given a keyword, it is cut into keyword and block tokens. A
 * string is split into tokens, with double quotes grouping blanks. Blocks are then paired by
 * keyword and loaded again as parsers of their own, and TokenPlaces maps token offsets back to
 * file lines.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/x_argument_parser.h"
#include "error_of.h"

namespace {

using Strings = std::vector<std::string>;

// Matched case-sensitively and with its colon: the wrong-case and colon-less files below find no
// keyword.
const std::string kKeyword = "ChannelParameters:";

// Each test writes its parameter files into a directory of its own.
class ParameterFileTest : public testing::Test {
 protected:
  // mkdtemp fills in the XXXXXX in place and creates the directory, so the pattern becomes its
  // path.
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "dazu-base-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Binary mode writes CR and LF bytes untranslated; writing the same name again replaces the
  // file.
  std::string write(const std::string& name, const std::string& content) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  std::filesystem::path dir_;
};

Strings fileTokens(const std::string& path, const std::optional<std::string>& keyword) {
  X_ArgumentParser parser(1, '#');
  parser.loadFromFile(path, keyword);
  return parser.tokens();
}

Strings stringTokens(const std::string& text) {
  X_ArgumentParser parser(1, '#');
  parser.loadFromString(text);
  return parser.tokens();
}

}  // namespace

TEST_F(ParameterFileTest, CutsTextIntoOneBlockPerKeyword) {
  struct Case {
    const char* what;
    std::string content;
    Strings tokens;
  };
  // Each white-space character becomes exactly one blank, so CRLF gives two:
  // "1<tab>b<CR><LF>2<VT><FF>" becomes "1 b  2  ". A comment runs from a '#' that only white space
  // precedes on its line up to the next CR or LF, and that line break stays as a blank.
  const std::vector<Case> cases = {
      {"white space becomes blanks, text before the first keyword is dropped",
       "MaxConnections 4\nChannelParameters:a 1\tb\r\n2\v\f",
       {kKeyword, "a 1 b  2  "}},
      {"two definitions",
       "ChannelParameters: A 1\nChannelParameters: B 2",
       {kKeyword, " A 1 ", kKeyword, " B 2"}},
      {"comments only at line start, after blanks too; their line break stays",
       "# ChannelParameters: x\n  \t# ChannelParameters: y\rz#ChannelParameters: A#1 # q",
       {kKeyword, " A#1 # q"}},
      {"comment on the first line, ended by a carriage return",
       "#ChannelParameters:\rChannelParameters:\n#c ChannelParameters:\nv",
       {kKeyword, "  v"}},
      {"keyword glued to words and between quotes", "x\"ChannelParameters:\"y", {kKeyword, "\"y"}},
      {"keyword followed at once by another",
       "ChannelParameters:ChannelParameters: a 1",
       {kKeyword, "", kKeyword, " a 1"}},
      {"last keyword with nothing after it has no block",
       "ChannelParameters: a 1 ChannelParameters:",
       {kKeyword, " a 1 ", kKeyword}},
      {"last keyword followed by a line end has a blank block",
       "ChannelParameters:\n",
       {kKeyword, " "}},
      {"double quotes are ordinary characters at file level",
       "ChannelParameters: \"a b\" \"",
       {kKeyword, " \"a b\" \""}},
  };
  // Every case overwrites the same pf.txt.
  for (const Case& c : cases) {
    EXPECT_EQ(fileTokens(write("pf.txt", c.content), kKeyword), c.tokens) << c.what;
  }
}

// Without a keyword the file is split as a string would be: "b  c" keeps its blanks and is cut off
// from the glued d, "  #z" is a comment line, and "" is an empty token. An empty file gives no
// tokens and, unlike the keyword case, no error.
TEST_F(ParameterFileTest, WithoutKeywordTokenizesTheWholeFile) {
  const std::string path = write("plain.txt", "a \"b  c\"d\n# x y\n  #z\ne\t\"\"");
  EXPECT_EQ(fileTokens(path, std::nullopt), (Strings{"a", "b  c", "d", "e", ""}));
  EXPECT_EQ(fileTokens(write("empty.txt", ""), std::nullopt), Strings{});
}

// With a keyword, text holding no matching keyword is reported as empty, whether it is truly
// empty, has the keyword only in a comment, spells it in another case or lacks the colon; a failed
// load leaves no tokens.
TEST_F(ParameterFileTest, FileFailuresHaveTheirTexts) {
  const std::string missing = (dir_ / "missing.txt").string();
  const std::string empty = write("empty.txt", "");
  const std::string commented = write("commented.txt", "# ChannelParameters: a 1\n");
  const std::string wrongCase = write("case.txt", "channelparameters: a 1 CHANNELPARAMETERS:");
  const std::string truncated = write("short.txt", "ChannelParameters a 1");
  const std::string location = "X_ArgumentParser::internalFileLoad Code=8  SubCode=0  Text=";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {missing, location + "Error: file " + missing + " could not be opened"},
      {empty, location + "Error - Parameter file " + empty + " is empty"},
      {commented, location + "Error - Parameter file " + commented + " is empty"},
      {wrongCase, location + "Error - Parameter file " + wrongCase + " is empty"},
      {truncated, location + "Error - Parameter file " + truncated + " is empty"},
  };
  for (const auto& c : cases) {
    X_ArgumentParser parser(1, '#');
    EXPECT_EQ(errorOf([&] { parser.loadFromFile(c.first, kKeyword); }), c.second);
    EXPECT_TRUE(parser.tokens().empty());
  }
}

// A directory may open and then fail on reading, or fail at the open, so either text is accepted.
TEST_F(ParameterFileTest, DirectoryIsReportedAsAFileError) {
  const std::string directory = dir_.string();
  X_ArgumentParser parser(1, '#');
  const std::string error = errorOf([&] { parser.loadFromFile(directory, kKeyword); });
  const std::string location = "X_ArgumentParser::internalFileLoad Code=8  SubCode=0  Text=";
  EXPECT_TRUE(error == location + "Error - read from " + directory + " failed" ||
              error == location + "Error: file " + directory + " could not be opened")
      << error;
}

// File tokens follow those already loaded, so Before, 1, keyword, block, keyword, block pair as
// three names and values, with the keyword's two values being the blocks in file order.
TEST_F(ParameterFileTest, FileTokensFollowEarlierTokensAndPairByKeyword) {
  const std::string path =
      write("two.txt",
            "# payment channels\nChannelParameters:\n  ServerConnChannel PAY.SVRCONN\n"
            "ChannelParameters: ServerConnChannel \"  ADMIN  \" maxconnections 5\n");
  X_ArgumentParser parser(1, '#');
  parser.loadFromString("Before 1");
  parser.loadFromFile(path, kKeyword);
  parser.setNameValuePairs(true, true);
  Strings blocks;
  ASSERT_EQ(parser.getValues(kKeyword, blocks), 2);
  EXPECT_EQ(parser.isPresent("before"), 1);

  X_ArgumentParser definition(1, '#');
  // The second block, loaded on its own, gives the quoted channel name with its blanks trimmed by
  // pairing, and its names are found in any case.
  definition.loadFromString(blocks[1]);
  definition.setNameValuePairs(true, true);
  std::string value;
  EXPECT_EQ(definition.getValue("SERVERCONNCHANNEL", value), 1);
  EXPECT_EQ(value, "ADMIN");
  EXPECT_EQ(definition.getValue("MaxConnections", value), 1);
  EXPECT_EQ(value, "5");
}

TEST_F(ParameterFileTest, ManyDefinitionsKeepTheirOrder) {
  std::string content;
  const int kChannels = 10000;
  for (int i = 0; i < kChannels; ++i) {
    content += "# channel " + std::to_string(i) + "\nChannelParameters:\n  ServerConnChannel C" +
               std::to_string(i) + "\n  MaxConnections " + std::to_string(i + 1) + "\n";
  }
  const Strings tokens = fileTokens(write("many.txt", content), kKeyword);
  ASSERT_EQ(tokens.size(), 2u * kChannels);
  // The comment line before the next definition is dropped but its line break stays, so every
  // block but the last ends in two blanks.
  EXPECT_EQ(tokens[1], "   ServerConnChannel C0   MaxConnections 1  ");
  EXPECT_EQ(tokens.back(), "   ServerConnChannel C9999   MaxConnections 10000 ");
  // Every even index holds the keyword, so the 20000 tokens alternate keyword and block
  // throughout.
  for (size_t i = 0; i < tokens.size(); i += 2) ASSERT_EQ(tokens[i], kKeyword) << i;
}

// In a string '#' is an ordinary character, a quoted part is its own token even when glued to text
// or to another quoted part, "" is one empty token, and blank-only text gives none.
TEST(LoadFromStringTest, QuotesMakeOneTokenGluedOrNot) {
  struct Case {
    std::string text;
    Strings tokens;
  };
  const std::vector<Case> cases = {
      {"", {}},
      {"    ", {}},
      {"  a   b ", {"a", "b"}},
      {"a\"b c\"d", {"a", "b c", "d"}},
      {"\"\"", {""}},
      {"x \"  y  \" ", {"x", "  y  "}},
      {"\"a\"\"b\"", {"a", "b"}},
      {"#a b", {"#a", "b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stringTokens(c.text), c.tokens) << "text <" << c.text << ">";
  }
}

// Each text leaves a quote unmatched: the load raises and adds none of its tokens, not even the
// complete ones before the open quote, while the earlier tokens remain.
TEST(LoadFromStringTest, OddQuotesFailWithoutAddingTokens) {
  for (const std::string text : {"\"", "a \"b", "\"a\" \"", "\"a\" b \"c\" \"d e"}) {
    X_ArgumentParser parser(1, '#');
    parser.loadFromString("kept 1");
    EXPECT_EQ(errorOf([&] { parser.loadFromString(text); }),
              "X_ArgumentParser::internalLoadFromString Code=8  SubCode=0  Text=Error - "
              "incomplete quotes")
        << text;
    EXPECT_EQ(parser.tokens(), (Strings{"kept", "1"}));
  }
}

TEST_F(ParameterFileTest, PlacesGiveEachTokenItsLine) {
  const std::string path = write("places.txt",
                                 "# comment ChannelParameters: x\r\n"
                                 "\n"
                                 "ChannelParameters: A 1\n"
                                 "  # B 2\n"
                                 "  C \"3\n"
                                 "  4\"\r\n"
                                 "ChannelParameters:ChannelParameters:\n"
                                 "D 5");
  X_ArgumentParser parser(1, '#');
  TokenPlaces places;
  parser.loadFromFile(path, kKeyword, &places);
  ASSERT_EQ(parser.tokens().size(), places.tokenStarts.size());
  std::vector<int> lines;
  for (size_t start : places.tokenStarts) lines.push_back(places.lineOf(start));
  EXPECT_EQ(lines, (std::vector<int>{3, 3, 7, 7, 7, 7}));

  // Within a block, a token's offset counts from the block's start.
  X_ArgumentParser block(1, '#');
  std::vector<size_t> starts;
  block.loadFromString(parser.tokens()[1], &starts);
  ASSERT_EQ(block.tokens(), (Strings{"A", "1", "C", "3   4"}));
  lines.clear();
  for (size_t start : starts) lines.push_back(places.lineOf(places.tokenStarts[1] + start));
  EXPECT_EQ(lines, (std::vector<int>{3, 3, 5, 5}));

  X_ArgumentParser last(1, '#');
  last.loadFromString(parser.tokens()[5], &starts);
  EXPECT_EQ(places.lineOf(places.tokenStarts[5] + starts.at(0)), 8);
}
