#include "handle_table.h"

#include <pthread.h>

#include <vector>

#include "lqm/process_mark.h"

namespace lqm::mqi {

HandleTable::~HandleTable() {
  forgetOtherProcesses();
}

MQHCONN HandleTable::current() {
  forgetOtherProcesses();
  uint64_t thread = threadMark();
  for (const auto& [handle, connection] : connections_) {
    if (connection->thread == thread) return handle;
  }
  return MQHC_UNUSABLE_HCONN;
}

ConnectionEntry* HandleTable::connection(MQHCONN handle) {
  return share(handle).get();
}

std::shared_ptr<ConnectionEntry> HandleTable::share(MQHCONN handle) {
  forgetOtherProcesses();
  auto found = connections_.find(handle);
  if (found == connections_.end()) return nullptr;
  const std::shared_ptr<ConnectionEntry>& connection = found->second;
  if (connection->thread != 0 && connection->thread != threadMark()) return nullptr;
  return connection;
}

MQLONG HandleTable::object(MQHCONN connectionHandle, MQHOBJ objectHandle,
                           ConnectionEntry** connection, ObjectEntry** object) {
  *connection = this->connection(connectionHandle);
  if (*connection == nullptr) return MQRC_HCONN_ERROR;
  auto found = (*connection)->objects.find(objectHandle);
  if (found == (*connection)->objects.end()) return MQRC_HOBJ_ERROR;
  *object = &found->second;
  return MQRC_NONE;
}

MQHCONN HandleTable::add(std::shared_ptr<ConnectionEntry> connection, Sharing sharing) {
  forgetOtherProcesses();
  connection->process = processMark();
  connection->sharing = sharing;
  connection->thread = sharing == Sharing::kNone ? threadMark() : 0;
  MQHCONN handle = newHandle();
  connections_.emplace(handle, std::move(connection));
  return handle;
}

std::shared_ptr<ConnectionEntry> HandleTable::remove(MQHCONN handle) {
  std::shared_ptr<ConnectionEntry> connection = share(handle);
  if (connection) connections_.erase(handle);
  return connection;
}

void HandleTable::forgetOtherProcesses() {
  uint64_t self = processMark();
  for (auto entry = connections_.begin(); entry != connections_.end();) {
    if (entry->second->process == self) {
      ++entry;
      continue;
    }
    // Never destroyed: that would close or roll back the parent's database
    // connection. Kept where leak checkers see them, in a list that lives
    // until the process ends.
    static auto& forgotten = *new std::vector<std::shared_ptr<ConnectionEntry>>();
    forgotten.push_back(std::move(entry->second));
    entry = connections_.erase(entry);
  }
}

HandleTable& handleTable() {
  static HandleTable table;
  return table;
}

std::mutex& callLock() {
  static std::mutex* const lock = [] {
    // Never destroyed: a thread may still call while the process exits.
    auto* made = new std::mutex();
    // After the lock descriptors' handlers, so that before a fork this lock
    // is taken first: a call in progress may be making a descriptor.
    installForkHandlers();
    ::pthread_atfork([] { callLock().lock(); }, [] { callLock().unlock(); },
                     [] { callLock().unlock(); });
    return made;
  }();
  return *lock;
}

}  // namespace lqm::mqi
