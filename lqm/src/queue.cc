/*
 * Queue is a handle that takes a name, options and a connection slot through its setters, then
 * opens, reads, writes and queries through whatever connection the slot holds at that moment. Its
 * Impl holds the OpenQueue that the connection created only weakly. Each operation therefore
 * checks first for a live connection and then that the open queue belongs to that same connection.
 * Every public operation ends in finish, which stores the reason and text for reasonCode and
 * errorText and returns success. The setters take effect at the next open.
 */
#include "lqm/queue.h"

#include "connection.h"
#include "lqm/queue_manager.h"
#include "mqi/mqi.h"
#include "queue_manager_impl.h"

namespace lqm {

struct Queue::Impl {
  std::shared_ptr<ConnectionSlot> slot;
  std::string name;
  std::string dynamicName;
  int32_t options = 0;
  // Weak, so this handle does not keep the open queue alive; lock() yields null once the queue is
  // gone.
  std::weak_ptr<OpenQueue> open;
  std::string resolved;
  int32_t reason = MQRC_NONE;
  std::string errorText;

  // Records the outcome on success too, so reasonCode always describes the most recent call.
  bool finish(const Status& status) {
    reason = status.reason();
    errorText = status.message();
    return status.ok();
  }
  Connection* connection() const { return slot ? slot->live() : nullptr; }
  // The open queue, if it was opened through the current connection.
  std::shared_ptr<OpenQueue> current() const {
    std::shared_ptr<OpenQueue> queue = open.lock();
    // A queue opened on an earlier connection counts as not open: if the slot reconnects, the old
    // handle is not used on the new connection.
    if (queue && queue->owner != connection()) return nullptr;
    return queue;
  }
};

namespace {

Status notConnected() {
  return Status::Error(MQRC_HCONN_ERROR, "not connected");
}

}  // namespace

Queue::Queue() : impl_(std::make_unique<Impl>()) {}

Queue::~Queue() {
  close();
}

// Shares the manager's slot pointer, so this queue follows whatever connection that slot holds
// later.
void Queue::setConnectionReference(QueueManager& manager) {
  impl_->slot = manager.impl_->slot;
}

void Queue::setName(std::string_view name) {
  impl_->name = name;
}

void Queue::setDynamicQueueName(std::string_view name) {
  impl_->dynamicName = name;
}

void Queue::setOpenOptions(int32_t options) {
  impl_->options = options;
}

bool Queue::open() {
  Connection* connection = impl_->connection();
  if (connection == nullptr) return impl_->finish(notConnected());
  // Any queue this handle had open is closed before a new one is opened.
  close();
  std::shared_ptr<OpenQueue> opened;
  Status status = connection->open(impl_->name, impl_->dynamicName, impl_->options, &opened);
  impl_->open = opened;
  // The resolved name is empty when the open failed.
  impl_->resolved = opened ? opened->queue : std::string();
  return impl_->finish(status);
}

bool Queue::close() {
  std::shared_ptr<OpenQueue> queue = impl_->open.lock();
  // The connection that owns an open queue is alive as long as the queue is,
  // unless it came from the parent of a fork (no owner then).
  if (queue && queue->owner != nullptr && queue->owner->belongsHere()) {
    queue->owner->close(queue.get());
  }
  impl_->open.reset();
  // Close reports success even when nothing was open.
  return impl_->finish(Status::Ok());
}

bool Queue::get(Message& message, GetMessageOptions& options) {
  Connection* connection = impl_->connection();
  if (connection == nullptr) return impl_->finish(notConnected());
  std::shared_ptr<OpenQueue> queue = impl_->current();
  if (!queue) {
    // The reason depends on the operation asked for: a browse gets NOT_OPEN_FOR_BROWSE and
    // anything else NOT_OPEN_FOR_INPUT.
    bool browse = (options.options &
                   (MQGMO_BROWSE_FIRST | MQGMO_BROWSE_NEXT | MQGMO_BROWSE_MSG_UNDER_CURSOR)) != 0;
    return impl_->finish(browse ? Status::Error(MQRC_NOT_OPEN_FOR_BROWSE, "not open")
                                : Status::Error(MQRC_NOT_OPEN_FOR_INPUT, "not open"));
  }
  return impl_->finish(connection->get(*queue, message, options));
}

bool Queue::put(Message& message, PutMessageOptions& options) {
  Connection* connection = impl_->connection();
  if (connection == nullptr) return impl_->finish(notConnected());
  std::shared_ptr<OpenQueue> queue = impl_->current();
  if (!queue) return impl_->finish(Status::Error(MQRC_NOT_OPEN_FOR_OUTPUT, "not open"));
  return impl_->finish(connection->put(*queue, message, options));
}

std::string Queue::resolvedName() const {
  return impl_->resolved;
}

bool Queue::currentDepth(int32_t* depth) {
  Connection* connection = impl_->connection();
  if (connection == nullptr) return impl_->finish(notConnected());
  std::shared_ptr<OpenQueue> queue = impl_->current();
  // Queries on a handle that is not open report MQRC_HOBJ_ERROR rather than an input or output
  // reason.
  if (!queue) return impl_->finish(Status::Error(MQRC_HOBJ_ERROR, "not open"));
  return impl_->finish(connection->currentDepth(*queue, depth));
}

bool Queue::setInhibited(std::optional<bool> getInhibited, std::optional<bool> putInhibited) {
  Connection* connection = impl_->connection();
  if (connection == nullptr) return impl_->finish(notConnected());
  std::shared_ptr<OpenQueue> queue = impl_->current();
  if (!queue) return impl_->finish(Status::Error(MQRC_HOBJ_ERROR, "not open"));
  return impl_->finish(connection->setInhibited(*queue, getInhibited, putInhibited));
}

bool Queue::maxMessageLength(int32_t* length) {
  Connection* connection = impl_->connection();
  if (connection == nullptr) return impl_->finish(notConnected());
  std::shared_ptr<OpenQueue> queue = impl_->current();
  if (!queue) return impl_->finish(Status::Error(MQRC_HOBJ_ERROR, "not open"));
  return impl_->finish(connection->maxMessageLength(*queue, length));
}

int32_t Queue::reasonCode() const {
  return impl_->reason;
}

const std::string& Queue::errorText() const {
  return impl_->errorText;
}

}  // namespace lqm
