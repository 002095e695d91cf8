#include "reason_name.h"

#include <gtest/gtest.h>

#include "mqi/mqi.h"

namespace lqm {
namespace {

// lqm's failure lines name reasons from the platform's table; where the table
// gives a value two names, the line keeps the one lqm has always printed.
TEST(ReasonNameTest, FailureLinesNameTheReasonWhenTheTableKnowsIt) {
  EXPECT_EQ(describeReason(MQRC_OBJECT_IN_USE), "reason 2042 MQRC_OBJECT_IN_USE");
  EXPECT_EQ(describeReason(MQRC_STORAGE_MEDIUM_FULL), "reason 2192 MQRC_STORAGE_MEDIUM_FULL");
  EXPECT_EQ(describeReason(MQRC_NONE), "reason 0 MQRC_NONE");
  EXPECT_EQ(describeReason(1), "reason 1");
}

}  // namespace
}  // namespace lqm
