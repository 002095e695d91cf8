#include "lqm/queue_manager.h"

#include "connection.h"
#include "data_root.h"
#include "lqm/mq_constants.h"
#include "queue_manager_impl.h"

namespace lqm {

QueueManager::QueueManager() : impl_(std::make_unique<Impl>()) {}

QueueManager::~QueueManager() {
  impl_->slot->connection.reset();
}

void QueueManager::setName(std::string_view name) {
  impl_->name = name;
}

bool QueueManager::connect() {
  if (impl_->slot->connection) {
    return impl_->finish(Status::Error(MQRC_ALREADY_CONNECTED, "already connected"));
  }
  return impl_->finish(
      Connection::connect(DataRoot::fromEnvironment(), impl_->name, &impl_->slot->connection));
}

bool QueueManager::disconnect() {
  if (!impl_->slot->connection) {
    return impl_->finish(Status::Error(MQRC_HCONN_ERROR, "not connected"));
  }
  Status committed = impl_->slot->connection->commit();
  // Destroying the connection closes its queues and backs out whatever the
  // failed commit left.
  impl_->slot->connection.reset();
  if (!committed.ok()) {
    return impl_->finish(Status::Error(
        MQRC_BACKED_OUT, "the unit of work was backed out at disconnect: " + committed.message()));
  }
  return impl_->finish(Status::Ok());
}

std::string QueueManager::name() const {
  return impl_->slot->connection ? impl_->slot->connection->name() : impl_->name;
}

bool QueueManager::commit() {
  if (!impl_->slot->connection) {
    return impl_->finish(Status::Error(MQRC_HCONN_ERROR, "not connected"));
  }
  return impl_->finish(impl_->slot->connection->commit());
}

bool QueueManager::backout() {
  if (!impl_->slot->connection) {
    return impl_->finish(Status::Error(MQRC_HCONN_ERROR, "not connected"));
  }
  return impl_->finish(impl_->slot->connection->backout());
}

int32_t QueueManager::reasonCode() const {
  return impl_->reason;
}

const std::string& QueueManager::errorText() const {
  return impl_->errorText;
}

}  // namespace lqm
