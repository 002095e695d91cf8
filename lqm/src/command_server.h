// The command server: answers the administration requests (PCF) put to the
// command queue, as a production queue manager's does (Inquire Queue Names,
// Inquire Queue).
//
// It runs inside the write transaction that makes the request's put durable:
// at once for a put outside a unit of work, at the commit for one under
// syncpoint. So a request and its replies become durable together; there is
// no server process to start, to find stopped, or to lose a request when it
// dies, and a requester that dies after its put loses nothing but its own
// reply queue.
#pragma once

#include <string_view>

#include "status.h"
#include "store.h"
#include "stored_message.h"

namespace lqm {

// Puts the replies to `request` on its reply queue, in the caller's
// transaction. `answered` is false when the request has nowhere to be
// answered (no reply queue, one of another queue manager, one that does not
// exist or takes no puts): the caller keeps it on the command queue, where
// it can be seen.
Status answerCommand(Store& store, std::string_view managerName, const StoredMessage& request,
                     bool* answered);

}  // namespace lqm
