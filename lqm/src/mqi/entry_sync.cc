// MQCMIT and MQBACK.
#include "call.h"

namespace lqm::mqi {
namespace {

// Shared by MQCMIT and MQBACK: it ends the connection's unit of work in its queue manager, and a
// failure's reason comes from the manager's reasonCode().
MQLONG endUnitOfWork(MQHCONN hconn, bool commit) {
  ConnectionEntry* connection = handleTable().connection(hconn);
  if (connection == nullptr) return MQRC_HCONN_ERROR;
  QueueManager& manager = connection->manager;
  return (commit ? manager.commit() : manager.backout()) ? MQRC_NONE : manager.reasonCode();
}

}  // namespace
}  // namespace lqm::mqi

using lqm::mqi::runConnectionCall;

// Commits through endUnitOfWork.
LQM_MQI_EXPORT void MQCMIT(MQHCONN Hconn, PMQLONG CompCode, PMQLONG Reason) {
  runConnectionCall(Hconn, CompCode, Reason, [&] { return lqm::mqi::endUnitOfWork(Hconn, true); });
}

// Backs out through endUnitOfWork.
LQM_MQI_EXPORT void MQBACK(MQHCONN Hconn, PMQLONG CompCode, PMQLONG Reason) {
  runConnectionCall(Hconn, CompCode, Reason, [&] { return lqm::mqi::endUnitOfWork(Hconn, false); });
}
