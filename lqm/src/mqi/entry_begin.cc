// MQBEGIN. lqm coordinates no resource but its own queue manager, so a unit
// of work begun here is the one that a first syncpoint get or put would
// begin: it is there already, and the call says that no one else takes part.
#include "call.h"
#include "field.h"

namespace lqm::mqi {
namespace {

MQLONG begin(MQHCONN hconn, PMQVOID beginOptions) {
  if (handleTable().connection(hconn) == nullptr) return MQRC_HCONN_ERROR;
  // Begin options are optional.
  if (beginOptions != nullptr) {
    if (structureVersion(beginOptions, MQBO_STRUC_ID) == 0) return MQRC_BO_ERROR;
    if (readLong(beginOptions, offsetof(MQBO, Options)) != MQBO_NONE) return MQRC_OPTIONS_ERROR;
  }
  return MQRC_NO_EXTERNAL_PARTICIPANTS;
}

}  // namespace
}  // namespace lqm::mqi

LQM_MQI_EXPORT void MQBEGIN(MQHCONN Hconn, PMQVOID BeginOptions, PMQLONG CompCode, PMQLONG Reason) {
  lqm::mqi::runConnectionCall(Hconn, CompCode, Reason,
                              [&] { return lqm::mqi::begin(Hconn, BeginOptions); });
}
