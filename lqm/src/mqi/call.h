// The frame of every exported function: the body runs under the call lock
// and answers a reason; no C++ exception ever reaches the caller (one that
// escapes the body becomes MQRC_UNEXPECTED_ERROR).
#pragma once

#include <memory>
#include <mutex>

#include "apis.h"
#include "handle_table.h"
#include "reason.h"

// The interface's functions are the only names this library exports.
#define LQM_MQI_EXPORT extern "C" __attribute__((visibility("default")))

namespace lqm::mqi {

template <typename Body>
void runCall(PMQLONG compCode, PMQLONG reason, Body&& body) noexcept {
  MQLONG result = MQRC_UNEXPECTED_ERROR;
  try {
    std::lock_guard<std::mutex> lock(callLock());
    result = body();
  } catch (...) {
    result = MQRC_UNEXPECTED_ERROR;
  }
  report(result, compCode, reason);
}

// A call on one connection. Calls on a shared connection take turns: one
// made while another is in progress waits for it, or, when the connection
// was made not to block, fails with MQRC_CALL_IN_PROGRESS.
class ConnectionCall {
 public:
  // MQRC_NONE once the connection is this call's; MQRC_HCONN_ERROR when the
  // calling thread may not use the handle.
  MQLONG enter(MQHCONN hconn);
  // Runs `body` (which finds the connection again: another thread may have
  // disconnected it meanwhile) under the call lock.
  template <typename Body>
  MQLONG run(Body&& body) {
    std::lock_guard<std::mutex> lock(callLock());
    return body();
  }

 private:
  std::shared_ptr<ConnectionEntry> connection_;
  std::unique_lock<std::mutex> inUse_;  // after connection_, so released before it goes
};

template <typename Body>
void runConnectionCall(MQHCONN hconn, PMQLONG compCode, PMQLONG reason, Body&& body) noexcept {
  MQLONG result = MQRC_UNEXPECTED_ERROR;
  try {
    ConnectionCall call;
    result = call.enter(hconn);
    if (result == MQRC_NONE) result = call.run(body);
  } catch (...) {
    result = MQRC_UNEXPECTED_ERROR;
  }
  report(result, compCode, reason);
}

}  // namespace lqm::mqi
