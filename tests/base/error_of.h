// The full text of the X_Exception an action raises, so that the location,
// the code and the text are compared in one go.
#pragma once

#include <string>

#include "base/x_exception.h"

template <typename Action>
std::string errorOf(Action&& action) {
  try {
    action();
  } catch (const X_Exception& e) {
    return e.getFullText();
  }
  return "no exception";
}
