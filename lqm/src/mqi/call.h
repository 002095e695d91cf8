// The frame of every exported function: the body runs under the call lock
// and answers a reason; no C++ exception ever reaches the caller (one that
// escapes the body becomes MQRC_UNEXPECTED_ERROR).
#pragma once

#include <mutex>

#include "apis.h"
#include "handle_table.h"
#include "reason.h"

// The ten functions are the only names this library exports.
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

}  // namespace lqm::mqi
