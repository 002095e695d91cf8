/*
 * Lists the state data's thirteen fields by name in one fixed order, each with a getter for either
 * its number or its text, so other code can walk a record field by field. valueText calls
 * whichever getter the field has.
 */
#include "state_data_fields.h"

namespace {

using R = KeldrinStateData;

// Every entry sets exactly one of the two getters; the order here is the order in which records
// are compared and written out.
constexpr StateDataField kFields[] = {
    {"StateDataType", nullptr, &R::getStateDataType},
    {"MaxConnections", &R::getMaxConnections, nullptr},
    {"ExistingConnections", &R::getExistingConnections, nullptr},
    {"MaxNumberOfInUseAttempts", &R::getMaxNumberOfInUseAttempts, nullptr},
    {"TimesAtConnMaxSinceLastPCFCheck", &R::getTimesAtConnMaxSinceLastPCFCheck, nullptr},
    {"FrequencyOfPCFChecks", &R::getFrequencyOfPCFChecks, nullptr},
    {"EventFlag", &R::getEventFlag, nullptr},
    {"WarnThreshold", &R::getWarnThreshold, nullptr},
    {"EventState", &R::getEventState, nullptr},
    {"TraceLevel", &R::getTraceLevel, nullptr},
    {"LogFileDirectory", nullptr, &R::getLogFileDirectory},
    {"LogFileName", nullptr, &R::getLogFileName},
    {"EventQueue", nullptr, &R::getEventQueue},
};

}  // namespace

std::string StateDataField::valueText(const KeldrinStateData& record) const {
  // Numbers come out in decimal through std::to_string; text fields come back as they stand.
  return number ? std::to_string((record.*number)()) : (record.*text)();
}

std::span<const StateDataField> stateDataFields() {
  return kFields;
}
