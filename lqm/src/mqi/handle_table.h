// The handles that the interface hands out and what each stands for: a
// connection (an lqm queue manager object) and the objects opened through it.
// Handle values are never reused within a process, so a stale handle can
// never reach a newer object.
//
// A connection belongs to the process that made it, whatever its process id:
// in a forked child the parent's handles are invalid and what they stand for
// is never touched (the database connection, its unit of work and the input
// holds stay the parent's, so the child neither closes nor rolls back
// anything of them). Within the process it belongs to the thread that made
// it, unless it was made with a share option: then any thread may use it.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "apis.h"

namespace lqm::mqi {

// The share options of MQCONNX.
enum class Sharing {
  kNone,     // the connecting thread's alone
  kBlock,    // any thread's; a call waits for the one in progress
  kNoBlock,  // any thread's; a call made while another is in progress fails
};

struct ObjectEntry {
  MQLONG options = 0;            // as the caller opened it
  std::unique_ptr<Queue> queue;  // none for the queue manager object
};

struct ConnectionEntry {
  uint64_t process = 0;  // processMark() of the process that made it
  uint64_t thread = 0;   // threadMark() of the thread that made it; 0 when shared
  Sharing sharing = Sharing::kNone;
  // Held by the call in progress on the connection, a waiting get included.
  std::mutex inUse;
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

  // The calling thread's own (unshared) connection, or MQHC_UNUSABLE_HCONN.
  MQHCONN current();
  // The connection of that handle if the calling thread may use it (this
  // process made it, and this thread or with a share option); null otherwise.
  ConnectionEntry* connection(MQHCONN handle);
  // The same, kept alive for a call that waits for another to end.
  std::shared_ptr<ConnectionEntry> share(MQHCONN handle);
  // The connection and one of its open objects, or the reason why the
  // handles do not name them (MQRC_HCONN_ERROR, MQRC_HOBJ_ERROR).
  MQLONG object(MQHCONN connectionHandle, MQHOBJ objectHandle, ConnectionEntry** connection,
                ObjectEntry** object);
  // Records the calling process and thread as the connection's makers.
  MQHCONN add(std::shared_ptr<ConnectionEntry> connection, Sharing sharing);
  // Takes the connection out of the table; the handle is invalid from now on.
  std::shared_ptr<ConnectionEntry> remove(MQHCONN handle);
  // A value that no handle of this process has had.
  MQLONG newHandle() { return ++lastHandle_; }

 private:
  // Lets go of the connections that another process (the parent of a fork)
  // made, without destroying them.
  void forgetOtherProcesses();

  std::map<MQHCONN, std::shared_ptr<ConnectionEntry>> connections_;
  MQLONG lastHandle_ = 0;
};

// The process's table, and the lock that every call holds while it runs (a
// call on a connection first waits for the connection, see call.h). The
// lock is also held across fork(), so that a child never starts with it
// taken, nor with the table or a database half changed.
HandleTable& handleTable();
std::mutex& callLock();

}  // namespace lqm::mqi
