// The database of one queue manager: its state, its queue definitions and its
// messages. Statements are prepared once per connection. Every method reports
// through Status; none of them starts or ends a transaction unless it says so.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database.h"
#include "queue_definition.h"
#include "status.h"
#include "stored_message.h"

namespace lqm {

class Store {
 public:
  // Writes a new database with the schema, in WAL mode, in the running state.
  static Status create(const std::filesystem::path& file);
  static Status open(const std::filesystem::path& file, Store* store);

  Status isRunning(bool* running);
  Status setRunning(bool running);

  // A write transaction taken at once (other writers wait), so that checks
  // and changes made inside it cannot interleave with another process. Each
  // is short: no transaction outlives the call that began it. `durable`: its
  // commit is synced (see Database::setDurable). A write that runs outside
  // any transaction commits on its own, always synced.
  Status begin(bool durable = true);
  Status commit();
  Status rollback();
  bool inTransaction() const;
  // The queue manager's database was deleted (or deleted and made anew)
  // since this store opened it.
  bool deleted() const { return db_.hasMoved(); }

  Status findQueue(std::string_view name, std::optional<QueueDefinition>* queue);
  // Gives the queue a new identity (`id`); MQRC_OBJECT_ALREADY_EXISTS if
  // the name is taken.
  Status defineQueue(QueueDefinition* queue);
  // Changes the maximum depth, the maximum message length and the inhibit flags.
  Status alterQueue(const QueueDefinition& queue);
  // Removes the queue with its messages and the places reserved in it.
  Status removeQueue(std::string_view name);
  // In name order; `temporaryOnly`: the temporary dynamic (local) queues alone.
  Status listQueues(std::vector<QueueDefinition>* queues, bool temporaryOnly = false);
  Status clearQueue(std::string_view name);

  // Fills in the sequence number and a new message id.
  Status insertMessage(std::string_view queue, StoredMessage* message);
  Status findMessage(std::string_view queue, const MessageMatch& match,
                     std::optional<StoredMessage>* message);
  // The message of the queue with exactly this sequence number, if it is
  // still there and no unit of work has taken it.
  Status findMessageAt(std::string_view queue, int64_t sequence,
                       std::optional<StoredMessage>* message);
  Status deleteMessage(int64_t sequence);

  // The messages that a unit of work (`owner`) has gotten: marked as taken,
  // removed when it commits, given back when it backs out or dies. Its
  // connection names them (`taken`: every sequence number it tried to take,
  // those it did not take included); the messages of a dead owner are found
  // in the queues it took from, which it records (addTaker) in the write of
  // its first take from each.
  Status addTaker(int64_t owner, std::string_view queue);
  Status takeMessage(int64_t sequence, int64_t owner);
  Status deleteTaken(int64_t owner, const std::vector<int64_t>& taken);
  Status releaseTaken(int64_t owner, const std::vector<int64_t>& taken);
  Status releaseAbandoned(int64_t owner);
  // A place in `queue` for a put of the unit of work `owner`: the queue's
  // maximum depth counts it from now until the unit of work ends. Commit
  // (deleteTaken) and backout (releaseTaken) end the unit of work's places.
  Status reserve(int64_t owner, std::string_view queue);
  // The places that units of work hold in `queue`.
  Status reserved(std::string_view queue, int64_t* count);
  // The units of work that hold messages or places.
  Status listOwners(std::vector<int64_t>* owners);

  Database& database() { return db_; }

 private:
  // Prepares `statement` once, and readies the connection for it: a write
  // that will commit on its own is synced.
  Status prepared(Statement& statement, std::string_view sql);
  // Runs a statement that returns no rows, with integer parameters.
  Status run(Statement& statement, std::string_view sql, std::initializer_list<int64_t> values,
             std::string_view what);
  // Runs a statement on the row of a unit of work (?1 `owner`) and a queue
  // (?2 `queue`) that returns no rows.
  Status runOnWork(Statement& statement, std::string_view sql, int64_t owner,
                   std::string_view queue, std::string_view what);
  // Brings a database of an earlier layout up to this one, and gives it the
  // system queues it lacks.
  Status upgrade();
  // The failure of a connection to a database whose layout is `version`,
  // later than any this lqm knows.
  Status newerLayout(int64_t version) const;
  Status schemaVersion(int64_t* version);
  // Steps a message query once: the row as a message, or none.
  Status readMessage(Statement& find, std::string_view queue,
                     std::optional<StoredMessage>* message);
  // Runs `statement` (`sql`) on each message of `taken`, with its owner, then
  // ends the unit of work's taking.
  Status settleTaken(Statement& statement, std::string_view sql, std::string_view what,
                     int64_t owner, const std::vector<int64_t>& taken);
  // Ends the unit of work's record of queues and its places.
  Status endTaking(int64_t owner);

  Database db_;
  Statement selectQueue_;
  Statement insertQueue_;
  Statement updateQueue_;
  Statement deleteQueue_;
  Statement deleteWork_;
  Statement clearQueue_;
  Statement listQueues_;
  Statement listTemporaryQueues_;
  Statement listOwners_;
  Statement insertMessage_;
  Statement deleteMessage_;
  // One per combination of (match correl id, match msg id).
  std::array<Statement, 4> findMessage_;
  Statement findMessageAt_;
  Statement addTaker_;
  Statement takeMessage_;
  Statement deleteTaken_;
  Statement releaseTaken_;
  Statement releaseAbandoned_;
  Statement endWork_;
  Statement reserve_;
  Statement reserved_;
};

// What commit and backout run on each message (?1) that a unit of work
// (?2) took: a message that another took, or that is gone, stays as it is.
// A sequence number is never used twice.
inline constexpr std::string_view kDeleteTakenSql =
    "DELETE FROM messages WHERE seq = ?1 AND owner = ?2";
inline constexpr std::string_view kReleaseTakenSql =
    "UPDATE messages SET owner = 0 WHERE seq = ?1 AND owner = ?2";
// What gives back the messages of a dead unit of work (?1): those of the
// queues it took from.
inline constexpr std::string_view kReleaseAbandonedSql =
    "UPDATE messages SET owner = 0"
    " WHERE queue IN (SELECT queue FROM work WHERE owner = ?1) AND owner = ?1";
// What all three run on its record of queues and its reservations.
inline constexpr std::string_view kEndWorkSql = "DELETE FROM work WHERE owner = ?1";
// What clears a queue (?1), its taken messages included.
inline constexpr std::string_view kClearQueueSql = "DELETE FROM messages WHERE queue = ?1";

// The statement that findMessage runs for a get or a browse, matching the
// given ids.
std::string findMessageSql(bool matchCorrelId, bool matchMsgId);

}  // namespace lqm
