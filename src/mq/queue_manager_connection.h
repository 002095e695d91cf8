// The run's one connection to the queue manager.
#pragma once

#include <memory>
#include <string>

#include "lqm/queue_manager.h"

class QueueManagerConnection {
 public:
  QueueManagerConnection();
  ~QueueManagerConnection();
  QueueManagerConnection(const QueueManagerConnection&) = delete;
  QueueManagerConnection& operator=(const QueueManagerConnection&) = delete;

  // An empty name connects to the default queue manager. A failure raises
  // X_Exception with code 0: "MQConnect to <name> failed with reason <reason>".
  void connectQueueManager(const std::string& queueManagerName);
  void disconnectQueueManager();
  // The name the connected queue manager reports, also for the default one.
  std::string queueManagerName() const;

  lqm::QueueManager& manager() { return *manager_; }

 private:
  std::unique_ptr<lqm::QueueManager> manager_;
};
