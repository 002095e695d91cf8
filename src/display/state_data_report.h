// One state-queue message shown as thirteen labelled lines, in the order of
// the state-data text.
#pragma once

#include <string>

#include "mq/mq_message.h"
#include "state/keldrin_state_data.h"

// The field name padded with dots to 35 characters.
std::string dottedLabel(const std::string& label);

// Parses the message's text into `record` (raising X_Exception when it does
// not parse, before any line is printed), then prints the report.
void showStateData(const MqMessage& message, KeldrinStateData& record);
