// The display: one channel's Bootstrap and Volatile messages, browsed from its
// state queue without removing anything, each shown field by field.
#pragma once

#include "mq/state_queue.h"
#include "state/keldrin_state_data.h"

// The state queue's channel name and queue name are set by the caller.
void displayStateQueue(StateQueue& stateQueue, KeldrinStateData& record);
