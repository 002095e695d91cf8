#include "mq/queue_manager_connection.h"

#include "base/x_exception.h"
#include "mq/reason_text.h"

QueueManagerConnection::QueueManagerConnection() = default;
QueueManagerConnection::~QueueManagerConnection() = default;

void QueueManagerConnection::connectQueueManager(const std::string& queueManagerName) {
  manager_ = std::make_unique<lqm::QueueManager>();
  if (!queueManagerName.empty()) manager_->setName(queueManagerName);
  manager_->connect();
  if (manager_->reasonCode() != 0) {
    throw X_Exception("MQConnect to " + queueManagerName + " failed with reason " +
                      reasonText(manager_->reasonCode()));
  }
}

void QueueManagerConnection::disconnectQueueManager() {
  manager_->disconnect();
  if (manager_->reasonCode() != 0) {
    throw X_Exception(
        8, 0, "Error - MQDisconnect failed with reason " + reasonText(manager_->reasonCode()));
  }
}

std::string QueueManagerConnection::queueManagerName() const {
  return manager_->name();
}
