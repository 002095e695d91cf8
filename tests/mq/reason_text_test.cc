/*
 * Checks reasonText against the reason-name table: known codes give their names and other values
 * give 'unknown (N)'. Every table row is found by its value, and the table must be sorted for the
 * search.
 */
#include "mq/reason_text.h"

#include <gtest/gtest.h>

#include "mqi/reason_names.h"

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
  const std::span<const MqiReasonName> names = mqiReasonNames();
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) {
      // Equal neighbours are allowed, since two names may share a value.
      EXPECT_LE(names[i - 1].value, names[i].value);
    }
    const std::string name = reasonText(names[i].value);
    // A value shared by two rows can return only one name, so those rows are not compared.
    const bool shared = (i > 0 && names[i - 1].value == names[i].value) ||
                        (i + 1 < names.size() && names[i + 1].value == names[i].value);
    if (!shared) {
      EXPECT_EQ(name, names[i].name);
    }
  }
}

}  // namespace
