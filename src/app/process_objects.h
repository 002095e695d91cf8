// The objects and settings that live for the whole run, owned in one place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/x_argument_parser.h"
#include "mq/queue_manager_connection.h"
#include "mq/state_queue.h"
#include "mq/state_queue_identity.h"
#include "state/keldrin_state_data.h"

inline constexpr int32_t kRunModeNone = 0;
inline constexpr int32_t kRunModeDisplay = 1;
inline constexpr int32_t kRunModeLoad = 2;

inline constexpr const char* kModelQueueName = kStateQueueModelName;

struct ProcessObjects {
  int32_t runMode = kRunModeNone;
  std::string modelQueueName;
  // The -qm value; empty for the default queue manager.
  std::string queueManagerName;
  bool clearAllMessages = false;

  QueueManagerConnection connection;
  std::unique_ptr<KeldrinStateData> stateData;
  std::unique_ptr<StateQueue> stateQueue;
  std::unique_ptr<X_ArgumentParser> commandLine;
  // Filled for a load only.
  std::unique_ptr<X_ArgumentParser> parameterFile;
};
