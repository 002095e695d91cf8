// lqm's C++ API and the interface header. lqm's constants are the
// interface's own, so a value such as MQGMO_SYNCPOINT passes to lqm's API as
// it is.
#pragma once

#include "lqm/message.h"
#include "lqm/message_options.h"
#include "lqm/queue.h"
#include "lqm/queue_manager.h"
#include "mqi/mqi.h"
