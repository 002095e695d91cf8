/*
 * Reads a caller's MQGMO into GetOptions and writes a get's results back. Each field is read or
 * written only if the caller's version has it.
 */
#include "get_message_options.h"

#include "field.h"

namespace lqm::mqi {

MQLONG readGetOptions(const void* gmo, GetOptions* options) {
  options->version = structureVersion(gmo, MQGMO_STRUC_ID);
  if (options->version == 0) return MQRC_GMO_ERROR;
  options->options = readLong(gmo, offsetof(MQGMO, Options));
  options->waitInterval = readLong(gmo, offsetof(MQGMO, WaitInterval));
  // A version-1 structure keeps the default of matching on both ids.
  if (options->version >= MQGMO_VERSION_2) {
    options->matchOptions = readLong(gmo, offsetof(MQGMO, MatchOptions));
  }
  return MQRC_NONE;
}

void writeGetResult(void* gmo, const GetOptions& options, std::string_view queue,
                    MQLONG returnedLength) {
  writeText(gmo, offsetof(MQGMO, ResolvedQName), MQ_Q_NAME_LENGTH, queue);
  // ReturnedLength exists only from version 3; an older structure ends before it.
  if (options.version >= MQGMO_VERSION_3) {
    writeLong(gmo, offsetof(MQGMO, ReturnedLength), returnedLength);
  }
}

}  // namespace lqm::mqi
