// The connect options (MQCNO) of MQCONNX. Of their options a local queue
// manager uses the handle sharing ones; the rest (client channels, security,
// later versions' fields) are accepted and ignored.
#pragma once

#include "apis.h"
#include "handle_table.h"

namespace lqm::mqi {

// MQRC_CNO_ERROR when the structure is missing or not connect options,
// MQRC_OPTIONS_ERROR when it asks for more than one way of sharing.
MQLONG readConnectOptions(const void* options, Sharing* sharing);

}  // namespace lqm::mqi
