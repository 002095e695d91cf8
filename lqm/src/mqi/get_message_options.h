// The get-message options (MQGMO) of MQGET.
#pragma once

#include <string_view>

#include "apis.h"

namespace lqm::mqi {

struct GetOptions {
  MQLONG version = 0;
  MQLONG options = 0;
  MQLONG waitInterval = 0;
  // A version-1 structure has no match options: it matches on both ids.
  MQLONG matchOptions = MQMO_MATCH_MSG_ID | MQMO_MATCH_CORREL_ID;
};

// MQRC_GMO_ERROR when the structure is missing or not get-message options.
MQLONG readGetOptions(const void* gmo, GetOptions* options);

// After a get that returned a message: the queue it came from, and from
// version 3 the length of the data returned.
void writeGetResult(void* gmo, const GetOptions& options, std::string_view queue,
                    MQLONG returnedLength);

}  // namespace lqm::mqi
