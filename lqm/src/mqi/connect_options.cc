/*
 * Reads the handle-sharing options of MQCNO into a Sharing value, rejecting a structure that is
 * absent or has the wrong identifier.
 */
#include "connect_options.h"

#include <bit>
#include <cstdint>

#include "field.h"

namespace lqm::mqi {

MQLONG readConnectOptions(const void* options, Sharing* sharing) {
  if (structureVersion(options, MQCNO_STRUC_ID) == 0) return MQRC_CNO_ERROR;
  constexpr MQLONG kShareOptions =
      MQCNO_HANDLE_SHARE_NONE | MQCNO_HANDLE_SHARE_BLOCK | MQCNO_HANDLE_SHARE_NO_BLOCK;
  MQLONG share = readLong(options, offsetof(MQCNO, Options)) & kShareOptions;
  // For example, BLOCK|NO_BLOCK has a popcount of 2 and fails; when no share bit is set, or only
  // SHARE_NONE, the result is kNone.
  if (std::popcount(static_cast<uint32_t>(share)) > 1) return MQRC_OPTIONS_ERROR;
  *sharing = share == MQCNO_HANDLE_SHARE_BLOCK      ? Sharing::kBlock
             : share == MQCNO_HANDLE_SHARE_NO_BLOCK ? Sharing::kNoBlock
                                                    : Sharing::kNone;
  return MQRC_NONE;
}

}  // namespace lqm::mqi
