/*
 * QueueAdmin reaches a running queue manager's store and directory, then carries out one
 * administrative operation per call. Names are checked before the store is touched. alter reads,
 * merges and writes inside one store transaction and rolls back on any failure. remove and clear
 * first take an exclusive input hold on the queue's lock file, so no one has the queue open for
 * input while the change commits. list first tries to remove dead requesters' reply queues.
 */
#include "queue_admin.h"

#include "abandoned_queues.h"
#include "input_hold.h"
#include "mqi/mqi.h"
#include "name.h"
#include "queue_manager_registry.h"

namespace lqm {
namespace {

Status checkQueueName(std::string_view name) {
  if (isValidName(name)) return Status::Ok();
  return Status::Error(MQRC_UNKNOWN_OBJECT_NAME, "invalid queue name '" + std::string(name) + "'");
}

}  // namespace

Status QueueAdmin::connect(const DataRoot& root, std::string_view manager, QueueAdmin* admin) {
  return openRunningQueueManager(root, manager, &admin->manager_, &admin->dir_, &admin->store_);
}

Status QueueAdmin::existing(std::string_view name, QueueDefinition* queue) {
  if (Status s = checkQueueName(name); !s.ok()) return s;
  std::optional<QueueDefinition> found;
  if (Status s = store_.findQueue(name, &found); !s.ok()) return s;
  if (!found) {
    return Status::Error(
        MQRC_UNKNOWN_OBJECT_NAME,
        "queue " + std::string(name) + " does not exist in queue manager " + manager_);
  }
  *queue = std::move(*found);
  return Status::Ok();
}

Status QueueAdmin::define(const QueueDefinition& queue) {
  if (Status s = checkQueueName(queue.name); !s.ok()) return s;
  QueueDefinition defined = queue;
  // defineQueue takes a pointer to a non-const definition, so a copy of the caller's is passed.
  return store_.defineQueue(&defined);
}

Status QueueAdmin::alter(std::string_view name, const QueueChanges& changes) {
  // Begun before the read, so that reading the queue and writing it back form one transaction.
  if (Status s = store_.begin(); !s.ok()) return s;
  QueueDefinition queue;
  Status altered = existing(name, &queue);
  if (altered.ok()) {
    // A change left unset keeps the queue's current value.
    queue.maxDepth = changes.maxDepth.value_or(queue.maxDepth);
    queue.maxMsgLength = changes.maxMsgLength.value_or(queue.maxMsgLength);
    queue.putInhibited = changes.putInhibited.value_or(queue.putInhibited);
    queue.getInhibited = changes.getInhibited.value_or(queue.getInhibited);
    altered = store_.alterQueue(queue);
  }
  if (!altered.ok()) {
    store_.rollback();
    return altered;
  }
  return store_.commit();
}

Status QueueAdmin::holdExisting(std::string_view name, InputHold* hold) {
  QueueDefinition queue;
  if (Status s = existing(name, &queue); !s.ok()) return s;
  // Exclusive, so the hold fails while any other holder has the queue for input.
  if (Status s = InputHold::acquire(DataRoot::lockFile(dir_, name), /*exclusive=*/true, hold);
      !s.ok()) {
    // Other failures pass through unchanged; only "in use" is given a message that names the
    // queue.
    if (s.reason() != MQRC_OBJECT_IN_USE) return s;
    return Status::Error(s.reason(), "queue " + std::string(name) + " is in use");
  }
  return Status::Ok();
}

Status QueueAdmin::remove(std::string_view name) {
  InputHold hold;
  // The hold lives until the function returns, so it covers the store's commit.
  if (Status s = holdExisting(name, &hold); !s.ok()) return s;
  if (Status s = store_.begin(); !s.ok()) return s;
  if (Status s = store_.removeQueue(name); !s.ok()) {
    store_.rollback();
    return s;
  }
  return store_.commit();
}

Status QueueAdmin::clear(std::string_view name) {
  InputHold hold;
  if (Status s = holdExisting(name, &hold); !s.ok()) return s;
  if (Status s = store_.begin(); !s.ok()) return s;
  if (Status s = store_.clearQueue(name); !s.ok()) {
    store_.rollback();
    return s;
  }
  return store_.commit();
}

Status QueueAdmin::list(std::vector<QueueDefinition>* queues) {
  // Dead requesters' reply queues are not listed. Removing them is a write,
  // which a data root that may only be read cannot take: they are then
  // listed, until a process that may write removes them.
  (void)removeAbandonedQueues(store_, dir_, /*self=*/0);
  return store_.listQueues(queues);
}

}  // namespace lqm
