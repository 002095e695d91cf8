// Reporting a call's outcome: the reason and the completion code that goes
// with it.
#pragma once

#include "apis.h"

namespace lqm::mqi {

// MQCC_OK for no reason; MQCC_WARNING for the reasons where the call still did
// its work (already connected, a truncated message, a disconnect or commit
// that backed out, attributes that did not all fit, a unit of work begun
// without other participants); MQCC_FAILED otherwise.
MQLONG completionCode(MQLONG reason);

// Stores the reason and its completion code where the caller asked; a caller
// that passed no place for them learns nothing, but nothing crashes.
void report(MQLONG reason, PMQLONG compCode, PMQLONG reasonOut);

}  // namespace lqm::mqi
