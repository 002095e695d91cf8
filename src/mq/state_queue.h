// The program's handle on the current channel's state queue: its names, the
// two correlation identifiers, the open mode, and the queue object itself.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "mq/correlation_id.h"
#include "mq/mq_message.h"
#include "mq/mq_queue.h"
#include "mq/queue_browse.h"
#include "mq/queue_manager_connection.h"

class KeldrinStateData;

class StateQueue {
 public:
  static constexpr int32_t kOpenForDisplay = 1;
  static constexpr int32_t kOpenForLoad = 2;
  // The exit holds a state queue only while a connection comes or goes, so
  // a short pause lets it finish; 20 retries wait about a second.
  static constexpr std::chrono::milliseconds kInUsePause{50};

  StateQueue(QueueManagerConnection& connection, std::string modelQueueName);
  ~StateQueue();
  StateQueue(const StateQueue&) = delete;
  StateQueue& operator=(const StateQueue&) = delete;

  void setQueueName(const std::string& name) { queueName_ = name; }
  const std::string& getQueueName() const { return queueName_; }
  void setChannelName(const std::string& name) { channelName_ = name; }
  const std::string& getChannelName() const { return channelName_; }
  void setOpenMode(int32_t mode) { openMode_ = mode; }
  int32_t getOpenMode() const { return openMode_; }

  void setBootstrapCorrelId(const void* bytes, size_t length);
  void setVolatileCorrelId(const void* bytes, size_t length);
  const CorrelationId& getBootstrapCorrelId() const { return bootstrapCorrelId_; }
  const CorrelationId& getVolatileCorrelId() const { return volatileCorrelId_; }

  // The queue object, created when the slot is empty.
  MqQueue& getQueue();

  // True when an existing queue is open. False when the queue did not exist
  // and has been created from the model queue (it is then open and empty).
  // A model queue that opens as a queue of another name is no model: that
  // queue is closed and the open raises.
  // An open that finds the queue in use is retried up to
  // `maxNumberOfInUseAttempts` times, each after a pause of kInUsePause.
  bool openStateQueue(int32_t maxNumberOfInUseAttempts);
  // Removes every message, or only the channel's Bootstrap and Volatile
  // messages. The gets belong to the unit of work that the put commits.
  void clearStateQueue(bool clearAllMessages);
  // Browses the next message that carries `correlId` into `message`; false
  // when there is none.
  bool browseNextMessage(const CorrelationId& correlId, MqMessage& message, BrowseFrom from);
  // Puts the record's text as the Bootstrap message and commits the unit of
  // work, so the clear and the put take effect together or not at all.
  void putBootstrapMessage(const KeldrinStateData& record);
  void closeStateQueue();
  void resetStateQueue();

 private:
  void createFromModelQueue();

  QueueManagerConnection& connection_;
  const std::string modelQueueName_;
  int32_t openMode_ = 0;
  CorrelationId bootstrapCorrelId_{};
  CorrelationId volatileCorrelId_{};
  std::string queueName_;
  std::string channelName_;
  std::unique_ptr<MqQueue> queue_;
};
