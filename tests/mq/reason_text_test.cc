#include "mq/reason_text.h"

#include <gtest/gtest.h>

#include "mq/reason_table.h"

namespace {

TEST(ReasonText, NamesAndUnknownCodes) {
  const std::vector<std::pair<int32_t, std::string>> cases = {
      {0, "MQRC_NONE"},
      {2001, "MQRC_ALIAS_BASE_Q_TYPE_ERROR"},
      {2033, "MQRC_NO_MSG_AVAILABLE"},
      {2042, "MQRC_OBJECT_IN_USE"},
      {2085, "MQRC_UNKNOWN_OBJECT_NAME"},
      // Two names share each of these values; the search's choice of middle
      // entry decides which one is shown.
      {2120, "MQRC_CONVERTED_MSG_TOO_BIG"},
      {2192, "MQRC_STORAGE_MEDIUM_FULL"},
      {6100, "MQRC_REOPEN_EXCL_INPUT_ERROR"},
      {6129, "MQRC_REFERENCE_ERROR"},
      {2362, "unknown (2362)"},
      {-1, "unknown (-1)"},
      {1, "unknown (1)"},
      {9999, "unknown (9999)"},
      {INT32_MIN, "unknown (-2147483648)"},
  };
  for (const auto& [reason, name] : cases) EXPECT_EQ(reasonText(reason), name) << reason;
}

TEST(ReasonText, EveryRowIsFoundAndTheTableIsSorted) {
  ASSERT_EQ(kReasonNameCount, 516u);
  for (size_t i = 0; i < kReasonNameCount; ++i) {
    if (i > 0) {
      EXPECT_LE(kReasonNames[i - 1].value, kReasonNames[i].value);
    }
    const std::string name = reasonText(kReasonNames[i].value);
    const bool shared =
        (i > 0 && kReasonNames[i - 1].value == kReasonNames[i].value) ||
        (i + 1 < kReasonNameCount && kReasonNames[i + 1].value == kReasonNames[i].value);
    if (!shared) {
      EXPECT_EQ(name, kReasonNames[i].name);
    }
  }
}

}  // namespace
