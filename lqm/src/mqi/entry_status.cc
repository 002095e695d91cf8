// MQSTAT. Every lqm put answers for itself at once, so the status of
// asynchronous puts is always a clean one; lqm's connections never
// reconnect, so it has no reconnection status to give.
#include "call.h"
#include "field.h"

namespace lqm::mqi {
namespace {

MQLONG status(MQHCONN hconn, MQLONG type, PMQVOID sts) {
  if (handleTable().connection(hconn) == nullptr) return MQRC_HCONN_ERROR;
  if (type == MQSTAT_TYPE_RECONNECTION || type == MQSTAT_TYPE_RECONNECTION_ERROR) {
    return MQRC_FUNCTION_NOT_SUPPORTED;
  }
  if (type != MQSTAT_TYPE_ASYNC_ERROR) return MQRC_STAT_TYPE_ERROR;
  if (structureVersion(sts, MQSTS_STRUC_ID) == 0) return MQRC_STS_ERROR;
  // Only fields of the first version, which every caller's structure has.
  writeLong(sts, offsetof(MQSTS, CompCode), MQCC_OK);
  writeLong(sts, offsetof(MQSTS, Reason), MQRC_NONE);
  writeLong(sts, offsetof(MQSTS, PutSuccessCount), 0);
  writeLong(sts, offsetof(MQSTS, PutWarningCount), 0);
  writeLong(sts, offsetof(MQSTS, PutFailureCount), 0);
  for (size_t offset : {offsetof(MQSTS, ObjectName), offsetof(MQSTS, ObjectQMgrName),
                        offsetof(MQSTS, ResolvedObjectName), offsetof(MQSTS, ResolvedQMgrName)}) {
    writeText(sts, offset, MQ_Q_NAME_LENGTH, "");
  }
  return MQRC_NONE;
}

}  // namespace
}  // namespace lqm::mqi

LQM_MQI_EXPORT void MQSTAT(MQHCONN Hconn, MQLONG Type, PMQVOID Status, PMQLONG CompCode,
                           PMQLONG Reason) {
  lqm::mqi::runConnectionCall(Hconn, CompCode, Reason,
                              [&] { return lqm::mqi::status(Hconn, Type, Status); });
}
