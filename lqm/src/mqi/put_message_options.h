// The put-message options (MQPMO) of MQPUT.
#pragma once

#include <string_view>

#include "apis.h"

namespace lqm::mqi {

// The structure's version, or 0 (then MQRC_PMO_ERROR) when it is missing or
// not put-message options.
MQLONG putOptionsVersion(const void* pmo);
MQLONG readPutOptions(const void* pmo);

// After a put: where the message went.
void writePutResult(void* pmo, std::string_view queue, std::string_view queueManager);

}  // namespace lqm::mqi
