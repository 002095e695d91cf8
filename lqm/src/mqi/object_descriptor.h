// The object descriptor (MQOD) of MQOPEN: which object to open, and, back to
// the caller, the names of the object actually opened.
#pragma once

#include <string>
#include <string_view>

#include "apis.h"

namespace lqm::mqi {

struct ObjectDescriptor {
  MQLONG version = 0;
  MQLONG type = MQOT_Q;
  std::string name;
  std::string queueManagerName;
  std::string dynamicName;
};

// MQRC_OD_ERROR when the structure is missing or not an object descriptor.
MQLONG readObjectDescriptor(const void* od, ObjectDescriptor* descriptor);

// Writes the names of the object opened, in the fields of the caller's
// version: ObjectName when the open created a queue from a model (the name of
// the new queue), and from version 3 the resolved names and type.
void writeOpenedObject(void* od, const ObjectDescriptor& descriptor, std::string_view queue,
                       std::string_view queueManager);

}  // namespace lqm::mqi
