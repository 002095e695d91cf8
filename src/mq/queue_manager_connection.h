// The run's one connection to the queue manager, through the procedural
// interface. Its functions are called only from src/mq, through the library
// loaded at connect time; its constants (mqi/mqi.h) reach the floors above
// and keldrin, which use them to judge reasons and set options.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class MqiLibrary;
struct MqiFunctions;

class QueueManagerConnection {
 public:
  // Loads the interface library at connect time (mqiLibraryPath()).
  QueueManagerConnection();
  // Uses the given functions instead of loading a library.
  explicit QueueManagerConnection(const MqiFunctions& functions);
  // Backs out whatever is pending, then disconnects: work that the run did
  // not commit itself never takes effect.
  ~QueueManagerConnection();
  QueueManagerConnection(const QueueManagerConnection&) = delete;
  QueueManagerConnection& operator=(const QueueManagerConnection&) = delete;

  // An empty name connects to the default queue manager. A failed connect
  // raises X_Exception with code 0: "MQConnect to <name> failed with reason
  // <reason>"; a library that cannot be loaded raises its own text.
  void connectQueueManager(const std::string& queueManagerName);
  void disconnectQueueManager();
  // The name the connected queue manager reports, also for the default one.
  std::string queueManagerName();

  // The reason code, 0 on success.
  [[nodiscard]] int32_t commit();
  [[nodiscard]] int32_t backout();

  bool connected() const { return hconn_ != kNoConnection; }
  const MqiFunctions& functions() const { return *functions_; }
  int32_t handle() const { return hconn_; }

 private:
  // The interface's unusable connection handle.
  static constexpr int32_t kNoConnection = -1;

  std::unique_ptr<MqiLibrary> library_;
  const MqiFunctions* functions_ = nullptr;
  int32_t hconn_ = kNoConnection;
  std::optional<std::string> name_;
};
