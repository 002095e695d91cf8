// Reads one ChannelDefinition's parameters, applies their defaults and checks,
// fills the state queue's names and identifiers and the state-data record,
// and prints the channel's summary.
#pragma once

#include <string>

#include "base/x_argument_parser.h"
#include "mq/state_queue.h"
#include "state/keldrin_state_data.h"

// `queueManagerName` is the name the connected queue manager reports; it is
// part of the default log file name.
void readChannelDefinition(X_ArgumentParser& definition, StateQueue& stateQueue,
                           KeldrinStateData& record, const std::string& queueManagerName);
