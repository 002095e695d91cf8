#include "connect_options.h"

#include "field.h"

namespace lqm::mqi {

MQLONG checkConnectOptions(const void* options) {
  return structureVersion(options, MQCNO_STRUC_ID) == 0 ? MQRC_CNO_ERROR : MQRC_NONE;
}

}  // namespace lqm::mqi
