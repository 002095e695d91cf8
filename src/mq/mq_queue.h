// A queue object over the procedural interface: bound to the connection,
// named, opened with open options, then read with get (destructive or
// browse) and written with put. Each open object keeps its own browse cursor
// at the queue manager. Every operation records its reason code.
#pragma once

#include <cstdint>
#include <string>

#include "mq/mq_message.h"
#include "mq/mq_options.h"
#include "mq/queue_manager_connection.h"

class MqQueue {
 public:
  explicit MqQueue(QueueManagerConnection& connection) : connection_(&connection) {}
  ~MqQueue();  // closes the queue if it is open
  MqQueue(const MqQueue&) = delete;
  MqQueue& operator=(const MqQueue&) = delete;

  void setConnectionReference(QueueManagerConnection& connection) { connection_ = &connection; }
  void setName(const std::string& name) { name_ = name; }
  // When the named queue is a model queue, open() creates a queue of this
  // name from it and opens that.
  void setDynamicQueueName(const std::string& name) { dynamicName_ = name; }
  void setOpenOptions(int32_t options) { openOptions_ = options; }

  // Each is true when the reason is 0.
  [[nodiscard]] bool open();
  [[nodiscard]] bool close();  // also succeeds when the queue is not open
  // A message longer than the buffer so far is read whole: the buffer grows
  // to the length the queue manager reports and the get is made again.
  [[nodiscard]] bool get(MqMessage& message, const MqGetOptions& options);
  [[nodiscard]] bool put(MqMessage& message, const MqPutOptions& options);

  int32_t reasonCode() const { return reason_; }
  // After a successful open, the name of the queue the object is open on, as
  // the queue manager reports it: for a model queue opened with a dynamic
  // name, the queue it created; for any other queue, the name asked for.
  const std::string& openedName() const { return openedName_; }

 private:
  // The interface's unusable object handle.
  static constexpr int32_t kNoObject = -1;

  bool finish(int32_t reason);

  QueueManagerConnection* connection_;
  std::string name_;
  std::string dynamicName_;
  std::string openedName_;
  int32_t openOptions_ = 0;
  int32_t object_ = kNoObject;
  int32_t reason_ = 0;
  std::string buffer_;
};
