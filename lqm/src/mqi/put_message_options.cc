/*
 * Checks and reads a caller's MQPMO, and writes back where a put went.
 */
#include "put_message_options.h"

#include "field.h"

namespace lqm::mqi {

MQLONG putOptionsVersion(const void* pmo) {
  return structureVersion(pmo, MQPMO_STRUC_ID);
}

// Does not check the structure; the caller must have got a nonzero version from putOptionsVersion
// first.
MQLONG readPutOptions(const void* pmo) {
  return readLong(pmo, offsetof(MQPMO, Options));
}

void writePutResult(void* pmo, std::string_view queue, std::string_view queueManager) {
  writeText(pmo, offsetof(MQPMO, ResolvedQName), MQ_Q_NAME_LENGTH, queue);
  writeText(pmo, offsetof(MQPMO, ResolvedQMgrName), MQ_Q_MGR_NAME_LENGTH, queueManager);
}

}  // namespace lqm::mqi
