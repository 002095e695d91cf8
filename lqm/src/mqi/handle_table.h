// The handles that the interface hands out and what each stands for: a
// connection (an lqm queue manager object) and the objects opened through it.
// Handle values are never reused within a process, so a stale handle can
// never reach a newer object.
//
// A connection belongs to the process that made it. After fork() the child
// finds the parent's handles invalid and never touches what they stand for:
// the database connection, its unit of work and the input holds stay the
// parent's, so the child neither closes nor rolls back anything of them.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <mutex>

#include "apis.h"

namespace lqm::mqi {

struct ObjectEntry {
  MQLONG options = 0;            // as the caller opened it
  std::unique_ptr<Queue> queue;  // none for the queue manager object
};

struct ConnectionEntry {
  pid_t process = 0;
  QueueManager manager;
  // After the manager, so that the objects close before it disconnects.
  std::map<MQHOBJ, ObjectEntry> objects;
};

class HandleTable {
 public:
  HandleTable() = default;
  // Connections still open at the end of the process are dropped without a
  // disconnect: their pending work is backed out.
  ~HandleTable();
  HandleTable(const HandleTable&) = delete;
  HandleTable& operator=(const HandleTable&) = delete;

  // This process's connection, or MQHC_UNUSABLE_HCONN.
  MQHCONN current();
  // The connection of that handle if this process made it; null otherwise.
  ConnectionEntry* connection(MQHCONN handle);
  // The connection and one of its open objects, or the reason why the
  // handles do not name them (MQRC_HCONN_ERROR, MQRC_HOBJ_ERROR).
  MQLONG object(MQHCONN connectionHandle, MQHOBJ objectHandle, ConnectionEntry** connection,
                ObjectEntry** object);
  MQHCONN add(std::unique_ptr<ConnectionEntry> connection);
  // Takes the connection out of the table; the handle is invalid from now on.
  std::unique_ptr<ConnectionEntry> remove(MQHCONN handle);
  // A value that no handle of this process has had.
  MQLONG newHandle() { return ++lastHandle_; }

 private:
  // Lets go of the connections that another process (the parent of a fork)
  // made, without destroying them.
  void forgetOtherProcesses();

  std::map<MQHCONN, std::unique_ptr<ConnectionEntry>> connections_;
  MQLONG lastHandle_ = 0;
};

// The process's table, and the lock that every call holds while it runs: a
// queue manager connection serves one thread at a time.
HandleTable& handleTable();
std::mutex& callLock();

}  // namespace lqm::mqi
