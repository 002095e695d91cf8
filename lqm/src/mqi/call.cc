/*
 * Claims a connection for one call: it shares the handle table's entry under the call lock, then
 * takes the connection's in-use mutex, either waiting for it or, when the connection doesn't
 * block, failing at once.
 */
#include "call.h"

namespace lqm::mqi {

MQLONG ConnectionCall::enter(MQHCONN hconn) {
  {
    std::lock_guard<std::mutex> lock(callLock());
    connection_ = handleTable().share(hconn);
  }
  if (!connection_) return MQRC_HCONN_ERROR;
  if (connection_->sharing == Sharing::kNoBlock) {
    inUse_ = std::unique_lock<std::mutex>(connection_->inUse, std::try_to_lock);
    if (!inUse_.owns_lock()) return MQRC_CALL_IN_PROGRESS;
  } else {
    inUse_ = std::unique_lock<std::mutex>(connection_->inUse);
  }
  return MQRC_NONE;
}

}  // namespace lqm::mqi
