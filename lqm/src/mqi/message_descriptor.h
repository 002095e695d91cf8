// The message descriptor (MQMD) of MQPUT and MQGET. lqm keeps a message's
// format, persistence, message type, message id and correlation id; every
// other field of a message returned by a get carries its default value.
#pragma once

#include "apis.h"

namespace lqm::mqi {

// The descriptor's version, or 0 (then MQRC_MD_ERROR) when it is missing or
// not a message descriptor.
MQLONG messageDescriptorVersion(const void* md);

// What a put takes from the descriptor: format, persistence, message type,
// both ids, and for a request its report options and reply queue.
void readPutDescriptor(const void* md, Message* message);
// What a get matches on: the message id and the correlation id.
void readMatchIds(const void* md, Message* message);

// Overwrites the caller's whole descriptor (of its version) with the message's.
void writeMessageDescriptor(void* md, MQLONG version, const Message& message);
// After a put: the message id that the message was given.
void writeMessageId(void* md, const MessageId& id);

}  // namespace lqm::mqi
