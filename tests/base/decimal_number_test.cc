/*
 * Checks parseDecimalNumber at the edges of its input: one optional sign and then digits, with any
 * number of leading zeros, within int32_t. A blank, tab, second sign, trailing text or hex prefix
 * gives no value.
 */
#include "base/decimal_number.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

TEST(DecimalNumberTest, ReadsSignedDecimalsWithinThirtyTwoBits) {
  struct Case {
    std::string text;
    std::optional<int32_t> expected;
  };
  // Empty text and a lone sign read as 0 rather than as a failure.
  const std::vector<Case> cases = {
      {"", 0},
      {"+", 0},
      {"-", 0},
      {"0", 0},
      {"+7", 7},
      {"-1", -1},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"00000000000000000000042", 42},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"4294967297", std::nullopt},
      {"99999999999999999999999", std::nullopt},
      {" 5", std::nullopt},
      {"5 ", std::nullopt},
      {"7x", std::nullopt},
      {"--1", std::nullopt},
      {"+-1", std::nullopt},
      {"1-", std::nullopt},
      {"0x10", std::nullopt},
      {"\t1", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseDecimalNumber(c.text), c.expected) << "text <" << c.text << ">";
  }
}
