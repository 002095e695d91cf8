/*
 * Reads a caller's MQOD into an ObjectDescriptor, keeping the names with their pad blanks trimmed.
 * After an open, it writes back the name of the object actually opened. It writes each field only
 * when the caller's version has it.
 */
#include "object_descriptor.h"

#include "field.h"

namespace lqm::mqi {

MQLONG readObjectDescriptor(const void* od, ObjectDescriptor* descriptor) {
  descriptor->version = structureVersion(od, MQOD_STRUC_ID);
  if (descriptor->version == 0) return MQRC_OD_ERROR;
  descriptor->type = readLong(od, offsetof(MQOD, ObjectType));
  descriptor->name = readText(od, offsetof(MQOD, ObjectName), MQ_Q_NAME_LENGTH);
  descriptor->queueManagerName = readText(od, offsetof(MQOD, ObjectQMgrName), MQ_Q_MGR_NAME_LENGTH);
  descriptor->dynamicName = readText(od, offsetof(MQOD, DynamicQName), MQ_Q_NAME_LENGTH);
  return MQRC_NONE;
}

void writeOpenedObject(void* od, const ObjectDescriptor& descriptor, std::string_view queue,
                       std::string_view queueManager) {
  // Only for a queue whose opened name differs from the requested one; otherwise the caller's
  // ObjectName is left untouched.
  if (descriptor.type == MQOT_Q && queue != descriptor.name) {
    writeText(od, offsetof(MQOD, ObjectName), MQ_Q_NAME_LENGTH, queue);
  }
  // The resolved names exist only from version 3, and ResolvedType only from version 4.
  if (descriptor.version >= MQOD_VERSION_3) {
    writeText(od, offsetof(MQOD, ResolvedQName), MQ_Q_NAME_LENGTH, queue);
    writeText(od, offsetof(MQOD, ResolvedQMgrName), MQ_Q_MGR_NAME_LENGTH, queueManager);
  }
  if (descriptor.version >= MQOD_VERSION_4) {
    writeLong(od, offsetof(MQOD, ResolvedType), descriptor.type);
  }
}

}  // namespace lqm::mqi
