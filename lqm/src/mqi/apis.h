// lqm's C++ API and the interface header, in the one order that compiles.
// lqm declares its constants as C++ names, and the interface header defines
// the same names as macros with the same values: lqm's headers must be read
// before those macros exist. Past this header an unqualified name such as
// MQGMO_SYNCPOINT is the interface's macro, whose value lqm's API takes as is.
#pragma once

#include "lqm/message.h"
#include "lqm/message_options.h"
#include "lqm/mq_constants.h"
#include "lqm/queue.h"
#include "lqm/queue_manager.h"

// Only after lqm's headers (see above).
#include "mqi/mqi.h"
