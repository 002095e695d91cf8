// An interface library loaded at run time, with its ten functions resolved.
// Unloaded when the object goes, so it must outlive every use of functions().
#pragma once

#include <memory>
#include <string>

#include "mq/mqi_functions.h"

class MqiLibrary {
 public:
  // Raises X_Exception when the file cannot be loaded or lacks a function.
  static std::unique_ptr<MqiLibrary> load(const std::string& path);
  ~MqiLibrary();
  MqiLibrary(const MqiLibrary&) = delete;
  MqiLibrary& operator=(const MqiLibrary&) = delete;

  const MqiFunctions& functions() const { return functions_; }

 private:
  explicit MqiLibrary(void* handle) : handle_(handle) {}

  void* handle_;
  MqiFunctions functions_;
};
