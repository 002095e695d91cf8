#include "handle_table.h"

#include <unistd.h>

#include <vector>

namespace lqm::mqi {

HandleTable::~HandleTable() {
  forgetOtherProcesses();
}

MQHCONN HandleTable::current() {
  forgetOtherProcesses();
  return connections_.empty() ? MQHC_UNUSABLE_HCONN : connections_.begin()->first;
}

ConnectionEntry* HandleTable::connection(MQHCONN handle) {
  forgetOtherProcesses();
  auto found = connections_.find(handle);
  return found == connections_.end() ? nullptr : found->second.get();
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

MQHCONN HandleTable::add(std::unique_ptr<ConnectionEntry> connection) {
  forgetOtherProcesses();
  connection->process = ::getpid();
  MQHCONN handle = newHandle();
  connections_.emplace(handle, std::move(connection));
  return handle;
}

std::unique_ptr<ConnectionEntry> HandleTable::remove(MQHCONN handle) {
  forgetOtherProcesses();
  auto found = connections_.find(handle);
  if (found == connections_.end()) return nullptr;
  std::unique_ptr<ConnectionEntry> connection = std::move(found->second);
  connections_.erase(found);
  return connection;
}

void HandleTable::forgetOtherProcesses() {
  pid_t self = ::getpid();
  for (auto entry = connections_.begin(); entry != connections_.end();) {
    if (entry->second->process == self) {
      ++entry;
      continue;
    }
    // Never destroyed: that would close or roll back the parent's database
    // connection and release the parent's input holds. Kept where leak
    // checkers see them, in a list that lives until the process ends.
    static auto& forgotten = *new std::vector<std::unique_ptr<ConnectionEntry>>();
    forgotten.push_back(std::move(entry->second));
    entry = connections_.erase(entry);
  }
}

HandleTable& handleTable() {
  static HandleTable table;
  return table;
}

std::mutex& callLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace lqm::mqi
