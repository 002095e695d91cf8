// An interface library loaded at run time, with its ten functions resolved.
// It stays loaded until the process ends: an installation's library may keep
// threads and state beyond a disconnect, and unloading it under them is not
// safe.
#pragma once

#include <memory>
#include <string>

#include "mq/mqi_functions.h"

class MqiLibrary {
 public:
  // Raises X_Exception when the file cannot be loaded or lacks a function.
  static std::unique_ptr<MqiLibrary> load(const std::string& path);

  const MqiFunctions& functions() const { return functions_; }

 private:
  MqiLibrary() = default;

  MqiFunctions functions_;
};
