// One connection to a queue manager: its database connection, its unit of
// work and the queues opened through it. Not thread-safe: one thread uses a
// connection at a time.
//
// Every call is a short transaction of its own, so that no process ever
// waits for another's unit of work, and no read outlives the call that made
// it (a stop from the terminal waits for the call to end), so that a process
// that stops or idles between calls keeps no one from reusing the log. A
// unit of work holds nothing but its own messages: a syncpoint get marks the
// message as taken by the connection's owner id (no other get or browse
// returns it, yet the queue's depth counts it), and a syncpoint put is kept
// here until commit() writes it, holding a place in its queue meanwhile (a
// reservation under the owner id), so that the maximum depth counts it for
// everyone. commit() removes the taken messages, writes the puts and ends the
// reservations in one durable transaction; backout(), destroying the
// connection, or the death of the process gives the taken messages and the
// places back (after a death, the next process that meets them does, once
// the owner's lock is free). Non-syncpoint work never joins a unit of work:
// each such get or put is durable when it returns.
//
// A connection belongs to the process that made it: in a forked child it is
// dead weight, which the child neither uses nor closes (see belongsHere()).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data_root.h"
#include "input_hold.h"
#include "lqm/message.h"
#include "lqm/message_options.h"
#include "owner_lock.h"
#include "status.h"
#include "store.h"

namespace lqm {

class Connection;

// A queue opened through a connection. The connection owns it; the queue
// object that opened it keeps a weak reference, which dies with the connection.
struct OpenQueue {
  Connection* owner = nullptr;
  std::string queue;    // the queue actually opened (the dynamic name for a model)
  int64_t queueId = 0;  // its identity: a queue defined again later under its name is another
  int32_t options = 0;
  InputHold hold;
  int64_t browseCursor = 0;  // sequence of the last message browsed; 0 = before the first
  // This open created the queue from a temporary-dynamic model: its close
  // removes the queue with its messages.
  bool temporary = false;
};

class Connection {
 public:
  // `name` empty: the default queue manager. MQRC_Q_MGR_NAME_ERROR or
  // MQRC_Q_MGR_NOT_AVAILABLE as documented for connect.
  static Status connect(const DataRoot& root, std::string_view name,
                        std::unique_ptr<Connection>* connection);
  // Backs out pending work; the open queues close. In a forked child it
  // touches nothing of the parent's: its database, unit of work and holds
  // are left as they are, for the parent.
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  const std::string& name() const { return name_; }
  // Made by this process (not inherited through fork).
  bool belongsHere() const;

  Status open(std::string_view name, std::string_view dynamicName, int32_t options,
              std::shared_ptr<OpenQueue>* result);
  void close(const OpenQueue* queue);
  Status get(OpenQueue& queue, Message& message, const GetMessageOptions& options);
  Status put(OpenQueue& queue, Message& message, const PutMessageOptions& options);
  Status currentDepth(const OpenQueue& queue, int32_t* depth);
  Status setInhibited(const OpenQueue& queue, std::optional<bool> getInhibited,
                      std::optional<bool> putInhibited);
  Status maxMessageLength(const OpenQueue& queue, int32_t* length);

  Status commit();
  Status backout();

 private:
  Connection(std::string name, std::filesystem::path dir, Store store);

  // Runs `work` in a write transaction of its own, committed when it
  // succeeds (synced when `durable`) and rolled back when it fails.
  Status transact(bool durable, const std::function<Status()>& work);
  // MQRC_CONNECTION_BROKEN once the queue manager has been deleted: its
  // database is no longer the one at its path, and nothing done through this
  // connection would reach anyone.
  Status reachable() const;
  // The owner id of this connection's units of work, made on first need.
  Status owner(int64_t* id);
  // The id that marks the temporary dynamic queues this connection creates,
  // made on first need. Not the owner id: a unit of work may give that up.
  Status creator(int64_t* id);
  // After a failed commit or backout: nothing of the unit of work may take
  // effect later. Gives its messages back, or, when even that fails, gives
  // up its owner so that whoever next meets them does; the answer keeps the
  // cause's reason and says which. `taken`: what the unit of work took.
  Status abandonUnitOfWork(const Status& cause, const std::vector<int64_t>& taken);
  // Gives back the messages of units of work whose process has died, and
  // removes their owner files: of every owner file when `everyFile`, else of
  // the owners that hold messages. `settled` (if given) is set when messages
  // came back. Every owner is tried, whatever fails; the first failure is
  // the result.
  Status settleAbandonedWork(bool everyFile, bool* settled = nullptr);
  // Defines a local queue like `model` named `dynamicName` (completed when
  // it ends in '*'); `created` receives its definition.
  Status createFromModel(const QueueDefinition& model, std::string_view dynamicName,
                         QueueDefinition* created);
  // Removes a temporary dynamic queue that this connection created.
  Status removeTemporary(const std::string& queue);
  // Stores a put, or, for a request to the command queue, answers it; in
  // the caller's transaction.
  Status storePut(const std::string& queue, StoredMessage& message);
  // The definition of the queue that was opened, MQRC_UNKNOWN_OBJECT_NAME
  // when it has been removed since (and perhaps defined again).
  Status findOpened(const OpenQueue& queue, QueueDefinition* definition);
  // The queue still exists and may be read; `definition` receives it.
  Status checkReadable(const OpenQueue& queue, QueueDefinition* definition);
  // Whether a unit of work other than this connection's may hold messages of
  // the queue, whose depth (counting the messages that units of work took)
  // is `depth`: only then can a get or browse that found none gain from
  // giving back what dead ones took.
  bool othersMayHold(const OpenQueue& queue, int64_t depth) const;
  // MQRC_SYNCPOINT_LIMIT_REACHED when the unit of work holds all it may.
  Status checkRoomInUnitOfWork() const;
  void endUnitOfWork();

  uint64_t process_;  // processMark() of the process that made it
  std::string name_;
  std::filesystem::path dir_;
  Store store_;
  OwnerLock owner_;
  OwnerLock creator_;
  struct PendingPut {
    std::string queue;
    int64_t queueId;
    StoredMessage message;
  };
  std::vector<PendingPut> pendingPuts_;
  // Messages that the unit of work has gotten.
  int64_t taken_ = 0;
  // The sequence numbers of the messages that the unit of work took, and of
  // those it tried to take in a write that may not have committed.
  std::vector<int64_t> tried_;
  // The queues that the unit of work's committed takes are recorded for,
  // with the number of messages it took from each.
  std::map<std::string, int64_t> takenFrom_;
  // The unit of work has begun a write of marks or places under its owner
  // id (perhaps not committed): only then do commit and backout write.
  bool marked_ = false;
  std::vector<std::shared_ptr<OpenQueue>> openQueues_;
};

// Where a queue manager object keeps its connection, shared with the queue
// objects bound to it: they reach whatever connection it has now, and none
// after a disconnect, even if the queue manager object itself is gone.
struct ConnectionSlot {
  std::unique_ptr<Connection> connection;
  // The connection if this process made it; null otherwise.
  Connection* live() const {
    return connection && connection->belongsHere() ? connection.get() : nullptr;
  }
};

}  // namespace lqm
