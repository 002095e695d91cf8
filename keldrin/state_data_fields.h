// The thirteen fields of the state data by name, in the order of the text
// form, for comparing records and writing them out field by field.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "state/keldrin_state_data.h"

struct StateDataField {
  const char* name;
  // Exactly one of the two is set.
  int32_t (KeldrinStateData::*number)() const;
  std::string (KeldrinStateData::*text)() const;

  std::string valueText(const KeldrinStateData& record) const;
};

std::span<const StateDataField> stateDataFields();
