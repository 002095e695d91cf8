/*
 * Each QueueManager call works through the connection held in Impl's connection slot and passes
 * its outcome to Impl::finish, so reasonCode and errorText always describe the most recent call.
 * Commit, backout and disconnect need a live connection and fail with MQRC_HCONN_ERROR without
 * one. Disconnect commits the pending unit of work before it drops the connection.
 */
#include "lqm/queue_manager.h"

#include "connection.h"
#include "data_root.h"
#include "mqi/mqi.h"
#include "queue_manager_impl.h"

namespace lqm {
namespace {

Status notConnected() {
  return Status::Error(MQRC_HCONN_ERROR, "not connected");
}

}  // namespace

QueueManager::QueueManager() : impl_(std::make_unique<Impl>()) {}

QueueManager::~QueueManager() {
  // Only the connection is released, not the slot: the slot is a shared_ptr that Queue objects
  // also bind to.
  impl_->slot->connection.reset();
}

void QueueManager::setName(std::string_view name) {
  impl_->name = name;
}

bool QueueManager::connect() {
  if (impl_->slot->live()) {
    return impl_->finish(Status::Error(MQRC_ALREADY_CONNECTED, "already connected"));
  }
  // A connection inherited through fork is the parent's: set aside, untouched.
  impl_->slot->connection.reset();
  return impl_->finish(
      Connection::connect(DataRoot::fromEnvironment(), impl_->name, &impl_->slot->connection));
}

bool QueueManager::disconnect() {
  Connection* connection = impl_->slot->live();
  if (connection == nullptr) return impl_->finish(notConnected());
  // Pending work is committed first; only afterwards is the connection destroyed.
  Status committed = connection->commit();
  // Destroying the connection closes its queues and backs out whatever the
  // failed commit left.
  impl_->slot->connection.reset();
  // A broken connection keeps its own reason; any other commit failure is reported as
  // MQRC_BACKED_OUT, with the commit's message appended.
  if (committed.reason() == MQRC_CONNECTION_BROKEN) return impl_->finish(committed);
  if (!committed.ok()) {
    return impl_->finish(Status::Error(
        MQRC_BACKED_OUT, "the unit of work was backed out at disconnect: " + committed.message()));
  }
  return impl_->finish(Status::Ok());
}

std::string QueueManager::name() const {
  Connection* connection = impl_->slot->live();
  return connection != nullptr ? connection->name() : impl_->name;
}

bool QueueManager::commit() {
  Connection* connection = impl_->slot->live();
  if (connection == nullptr) return impl_->finish(notConnected());
  return impl_->finish(connection->commit());
}

bool QueueManager::backout() {
  Connection* connection = impl_->slot->live();
  if (connection == nullptr) return impl_->finish(notConnected());
  return impl_->finish(connection->backout());
}

int32_t QueueManager::reasonCode() const {
  return impl_->reason;
}

const std::string& QueueManager::errorText() const {
  return impl_->errorText;
}

}  // namespace lqm
