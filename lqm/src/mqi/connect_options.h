// The connect options (MQCNO) of MQCONNX. A local queue manager has no use
// for any of them (handle sharing, client channels, security), so every
// version and option is accepted and ignored; only the header is checked.
#pragma once

#include "apis.h"

namespace lqm::mqi {

// MQRC_CNO_ERROR when the structure is missing or not connect options.
MQLONG checkConnectOptions(const void* options);

}  // namespace lqm::mqi
