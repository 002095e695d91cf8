// One connection to a queue manager: its database connection, its unit of
// work and the queues opened through it. Not thread-safe: one thread uses a
// connection at a time.
//
// Units of work: the first syncpoint get or put starts an SQLite write
// transaction, which commit() or backout() ends; destroying the connection,
// or the end of the process, rolls it back. Other processes never see pending
// work, and their writes wait for the unit of work to end. A non-syncpoint
// get or put made while this connection has a unit of work open joins it (one
// SQLite connection has one transaction), and so does a queue created from a
// model queue meanwhile; outside a unit of work each is its own durable
// transaction.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data_root.h"
#include "input_hold.h"
#include "lqm/message.h"
#include "lqm/message_options.h"
#include "status.h"
#include "store.h"

namespace lqm {

class Connection;

// A queue opened through a connection. The connection owns it; the queue
// object that opened it keeps a weak reference, which dies with the connection.
struct OpenQueue {
  Connection* owner = nullptr;
  std::string queue;  // the queue actually opened (the dynamic name for a model)
  int32_t options = 0;
  InputHold hold;
  int64_t browseCursor = 0;  // sequence of the last message browsed; 0 = before the first
};

class Connection {
 public:
  // `name` empty: the default queue manager. MQRC_Q_MGR_NAME_ERROR or
  // MQRC_Q_MGR_NOT_AVAILABLE as documented for connect.
  static Status connect(const DataRoot& root, std::string_view name,
                        std::unique_ptr<Connection>* connection);
  ~Connection();  // backs out pending work; the open queues close
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  const std::string& name() const { return name_; }

  Status open(std::string_view name, std::string_view dynamicName, int32_t options,
              std::shared_ptr<OpenQueue>* opened);
  void close(const OpenQueue* queue);
  Status get(OpenQueue& queue, Message& message, const GetMessageOptions& options);
  Status put(OpenQueue& queue, Message& message, const PutMessageOptions& options);
  Status currentDepth(const OpenQueue& queue, int32_t* depth);

  Status commit();
  Status backout();

 private:
  Connection(std::string name, std::filesystem::path dir, Store store);

  // Runs `work` inside a write transaction: the open unit of work, a new one
  // when `syncpoint`, or else one of its own that is committed at once.
  Status write(bool syncpoint, const std::function<Status()>& work);
  // Defines a local queue like `model` named `dynamicName` (completed when
  // it ends in '*'); `created` receives the name.
  Status createFromModel(const QueueDefinition& model, std::string_view dynamicName,
                         std::string* created);
  // The queue still exists and may be read.
  Status checkReadable(const OpenQueue& queue);

  std::string name_;
  std::filesystem::path dir_;
  Store store_;
  bool unitOfWork_ = false;
  std::vector<std::shared_ptr<OpenQueue>> openQueues_;
};

// Where a queue manager object keeps its connection, shared with the queue
// objects bound to it: they reach whatever connection it has now, and none
// after a disconnect, even if the queue manager object itself is gone.
struct ConnectionSlot {
  std::unique_ptr<Connection> connection;
};

}  // namespace lqm
