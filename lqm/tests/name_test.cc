/*
 * Checks which strings are valid names, and that encodeName turns a name into a path component
 * with no '/' or '.' that decodeName restores, while decodeName refuses strings encodeName cannot
 * produce.
 */
#include <gtest/gtest.h>

#include <string>

#include "name.h"

namespace lqm {
namespace {

TEST(NameTest, ValidNamesAreOneToFortyEightOfTheAllowedCharacters) {
  struct Case {
    std::string name;
    bool valid;
  };
  // Dots, slashes and percent signs are valid, so a name's validity alone does not make it a safe
  // path; the encoding below does.
  const Case cases[] = {
      {"Q", true},
      {"KELDRIN.CHANNEL_1/%", true},
      {"..", true},
      {"../x", true},
      {"a/b", true},
      {"%2e%2e", true},
      {std::string(48, 'Q'), true},
      {"", false},
      {std::string(49, 'Q'), false},
      {"A B", false},
      {std::string("A\0B", 3), false},
      {"caf\xc3\xa9", false},
      {"Q-1", false},
      {"Q\n", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isValidName(c.name), c.valid) << c.name;
}

TEST(NameTest, EncodingIsOneSafePathComponentAndRoundTrips) {
  const std::string names[] = {"..", ".", "../x", "a/b", "%2e%2e", "%2E", "A.B", "q_1", "/", "%"};
  for (const std::string& name : names) {
    std::string encoded = encodeName(name);
    EXPECT_EQ(encoded.find('/'), std::string::npos) << name;
    EXPECT_EQ(encoded.find('.'), std::string::npos) << name;
    EXPECT_EQ(decodeName(encoded), name);
  }
  // Distinct names never share a file.
  EXPECT_NE(encodeName("%2E"), encodeName("."));
  EXPECT_NE(encodeName("a"), encodeName("A"));
}

TEST(NameTest, DecodingRefusesWhatEncodingCannotProduce) {
  // encodeName never yields any of these strings, so decodeName must refuse them.
  for (const char* encoded : {"%", "%2", "%zz", "%41", "a.b", "%2e"}) {
    EXPECT_FALSE(decodeName(encoded).has_value()) << encoded;
  }
}

}  // namespace
}  // namespace lqm
