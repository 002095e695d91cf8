// The load: every ChannelDefinition of the parameter file, in file order,
// validated and written as its channel's Bootstrap message.
#pragma once

#include <string>

#include "base/x_argument_parser.h"
#include "mq/state_queue.h"
#include "state/keldrin_state_data.h"

// `parameterFile` holds the paired file; `queueManagerName` is the name the
// connected queue manager reports; without `clearAllMessages` only the
// channel's own two messages are cleared from an existing queue.
void runLoad(X_ArgumentParser& parameterFile, StateQueue& stateQueue, KeldrinStateData& record,
             const std::string& queueManagerName, bool clearAllMessages);
