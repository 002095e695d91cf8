/*
 * Derives a call's completion code from its reason, and stores both where the caller provided
 * places for them.
 */
#include "reason.h"

namespace lqm::mqi {

MQLONG completionCode(MQLONG reason) {
  switch (reason) {
    case MQRC_NONE:
      return MQCC_OK;
    case MQRC_ALREADY_CONNECTED:
    case MQRC_BACKED_OUT:
    case MQRC_CHAR_ATTRS_TOO_SHORT:
    case MQRC_INT_ATTR_COUNT_TOO_SMALL:
    case MQRC_NO_EXTERNAL_PARTICIPANTS:
    case MQRC_TRUNCATED_MSG_ACCEPTED:
    case MQRC_TRUNCATED_MSG_FAILED:
      return MQCC_WARNING;
    default:
      // Any reason not listed above counts as a failure.
      return MQCC_FAILED;
  }
}

void report(MQLONG reason, PMQLONG compCode, PMQLONG reasonOut) {
  if (compCode != nullptr) *compCode = completionCode(reason);
  if (reasonOut != nullptr) *reasonOut = reason;
}

}  // namespace lqm::mqi
