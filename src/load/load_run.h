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

// One ChannelDefinition's steps after its heading lines: the state queue and
// the record reset, `text` read into `definition` and checked (the summary
// printed), then the channel's state queue loaded in one unit of work. Raises
// X_Exception as runLoad does; what it leaves then is as runLoad leaves it.
void loadChannelDefinition(X_ArgumentParser& definition, const std::string& text,
                           StateQueue& stateQueue, KeldrinStateData& record,
                           const std::string& queueManagerName, bool clearAllMessages);
