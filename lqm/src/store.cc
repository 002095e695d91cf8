#include "store.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "message_id.h"
#include "mqi/mqi.h"

namespace lqm {
namespace {

// The depth column is kept by triggers, so that a depth check before a put
// costs one row read instead of a count over the queue. A message that a
// unit of work has gotten but not committed carries its owner (a connection's
// id, 0 for none): no get or browse returns it, yet the queue's depth counts
// it until the commit. Puts of a unit of work are not rows until it commits;
// each holds a place in its queue (a reservation of its owner), so that the
// queue's maximum depth counts them for everyone at once. A temporary dynamic
// queue records its creator (an owner id, as for taken messages), so that
// whoever finds the creator dead removes the queue. The indexes that gets
// and browses search hold only the messages that no unit of work has taken,
// so that a search for the first of them goes straight to it, however many
// the caller's own unit of work has taken; a take removes the message from
// them (a page each), a backout puts it back. No index follows the owner, so
// that a take writes no other page than those and the message's own: a unit
// of work's connection knows what it took, and the queues it took from are
// recorded once, where whoever finds the owner dead looks for them. That
// record and the places are one row per unit of work and queue (work), kept
// in queue order for the depth checks of puts: a unit of work that takes
// from a queue and puts to it writes one page for both, in one table with no
// index, and its commit ends them with a scan of the units of work alive.
constexpr std::string_view kSchema = R"sql(
PRAGMA user_version = 7;
CREATE TABLE settings(key TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
INSERT INTO settings VALUES('state', 'running');
CREATE TABLE queues(
  name TEXT PRIMARY KEY,
  type INTEGER NOT NULL,
  max_depth INTEGER NOT NULL,
  put_inhibited INTEGER NOT NULL,
  get_inhibited INTEGER NOT NULL,
  depth INTEGER NOT NULL DEFAULT 0,
  definition_type INTEGER NOT NULL DEFAULT 1,
  creator INTEGER NOT NULL DEFAULT 0,
  max_msg_length INTEGER NOT NULL DEFAULT 4194304,
  id INTEGER NOT NULL DEFAULT 0
) WITHOUT ROWID;
CREATE TABLE messages(
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  queue TEXT NOT NULL,
  correl_id BLOB NOT NULL,
  msg_id BLOB NOT NULL UNIQUE,
  format TEXT NOT NULL,
  persistence INTEGER NOT NULL,
  data BLOB NOT NULL,
  owner INTEGER NOT NULL DEFAULT 0,
  msg_type INTEGER NOT NULL DEFAULT 8
);
CREATE INDEX messages_by_queue ON messages(queue, seq) WHERE owner = 0;
CREATE INDEX messages_by_correl_id ON messages(queue, correl_id, seq) WHERE owner = 0;
CREATE INDEX messages_of_queue ON messages(queue);
CREATE TABLE work(
  queue TEXT NOT NULL,
  owner INTEGER NOT NULL,
  reserved INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(queue, owner)
) WITHOUT ROWID;
CREATE INDEX queues_temporary ON queues(definition_type) WHERE definition_type = 3;
CREATE TRIGGER message_added AFTER INSERT ON messages BEGIN
  UPDATE queues SET depth = depth + 1 WHERE name = NEW.queue;
END;
CREATE TRIGGER message_removed AFTER DELETE ON messages BEGIN
  UPDATE queues SET depth = depth - 1 WHERE name = OLD.queue;
END;
)sql";

// The administration queues of every queue manager: the command queue and
// the model of temporary reply queues.
constexpr std::string_view kSystemQueues = R"sql(
INSERT OR IGNORE INTO queues(name, type, max_depth, put_inhibited, get_inhibited, definition_type)
  VALUES('SYSTEM.ADMIN.COMMAND.QUEUE', 1, 5000, 0, 0, 1),
        ('SYSTEM.DEFAULT.MODEL.QUEUE', 2, 5000, 0, 0, 3);
)sql";

// What brings a database of each earlier layout (the index) to the next.
// Version 0 lacks the owner column; version 1 the definition types (its
// model queues made permanent queues), message types and system queues;
// version 2 the reservations of pending puts; version 3 each queue's maximum
// message length and identity (0 for the queues defined before); version 4
// indexes of gets and browses that hold every message, taken or not;
// version 5 the record of the queues each unit of work took from, in place
// of an index of taken messages by owner; version 6 that record and the
// reservations in one table.
constexpr std::string_view kUpgrades[] = {
    R"sql(
ALTER TABLE messages ADD COLUMN owner INTEGER NOT NULL DEFAULT 0;
CREATE INDEX messages_by_owner ON messages(owner) WHERE owner <> 0;
PRAGMA user_version = 1;
)sql",
    R"sql(
ALTER TABLE queues ADD COLUMN definition_type INTEGER NOT NULL DEFAULT 1;
ALTER TABLE queues ADD COLUMN creator INTEGER NOT NULL DEFAULT 0;
UPDATE queues SET definition_type = 2 WHERE type = 2;
CREATE INDEX queues_temporary ON queues(definition_type) WHERE definition_type = 3;
ALTER TABLE messages ADD COLUMN msg_type INTEGER NOT NULL DEFAULT 8;
PRAGMA user_version = 2;
)sql",
    R"sql(
CREATE TABLE reservations(
  owner INTEGER NOT NULL,
  queue TEXT NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY(owner, queue)
) WITHOUT ROWID;
CREATE INDEX reservations_by_queue ON reservations(queue);
PRAGMA user_version = 3;
)sql",
    R"sql(
ALTER TABLE queues ADD COLUMN max_msg_length INTEGER NOT NULL DEFAULT 4194304;
ALTER TABLE queues ADD COLUMN id INTEGER NOT NULL DEFAULT 0;
PRAGMA user_version = 4;
)sql",
    R"sql(
DROP INDEX messages_by_queue;
DROP INDEX messages_by_correl_id;
CREATE INDEX messages_by_queue ON messages(queue, seq) WHERE owner = 0;
CREATE INDEX messages_by_correl_id ON messages(queue, correl_id, seq) WHERE owner = 0;
PRAGMA user_version = 5;
)sql",
    R"sql(
CREATE TABLE takers(
  owner INTEGER NOT NULL,
  queue TEXT NOT NULL,
  PRIMARY KEY(owner, queue)
) WITHOUT ROWID;
INSERT INTO takers SELECT DISTINCT owner, queue FROM messages WHERE owner <> 0;
DROP INDEX messages_by_owner;
CREATE INDEX messages_of_queue ON messages(queue);
PRAGMA user_version = 6;
)sql",
    R"sql(
CREATE TABLE work(
  queue TEXT NOT NULL,
  owner INTEGER NOT NULL,
  reserved INTEGER NOT NULL DEFAULT 0,
  PRIMARY KEY(queue, owner)
) WITHOUT ROWID;
INSERT INTO work(queue, owner) SELECT queue, owner FROM takers;
INSERT INTO work(queue, owner, reserved) SELECT queue, owner, count FROM reservations WHERE true
  ON CONFLICT(queue, owner) DO UPDATE SET reserved = excluded.reserved;
DROP TABLE takers;
DROP TABLE reservations;
PRAGMA user_version = 7;
)sql",
};
constexpr int kSchemaVersion = std::size(kUpgrades);

constexpr std::string_view kColumns =
    "SELECT seq, correl_id, msg_id, format, persistence, data, msg_type FROM messages ";
constexpr std::string_view kQueueColumns =
    "SELECT type, max_depth, put_inhibited, get_inhibited, depth, definition_type, creator, name,"
    " max_msg_length, id FROM queues ";
// Parameters: ?1 queue, ?2 after, ?3 correl id, ?4 msg id.
constexpr std::string_view kMatch[4] = {
    "queue = ?1 AND seq > ?2",
    "queue = ?1 AND correl_id = ?3 AND seq > ?2",
    "msg_id = ?4 AND queue = ?1 AND seq > ?2",
    "msg_id = ?4 AND queue = ?1 AND correl_id = ?3 AND seq > ?2",
};

int findIndex(bool matchCorrelId, bool matchMsgId) {
  return (matchCorrelId ? 1 : 0) + (matchMsgId ? 2 : 0);
}

template <typename Id>
void copyId(const std::string& blob, Id* id) {
  id->fill(0);
  std::memcpy(id->data(), blob.data(), std::min(blob.size(), id->size()));
}

QueueDefinition readQueue(const Statement& row) {
  QueueDefinition queue;
  queue.name = row.columnText(7);
  queue.type = row.columnInt(0) == static_cast<int>(QueueType::kModel) ? QueueType::kModel
                                                                       : QueueType::kLocal;
  queue.maxDepth = row.columnInt(1);
  queue.putInhibited = row.columnInt(2) != 0;
  queue.getInhibited = row.columnInt(3) != 0;
  queue.depth = row.columnInt(4);
  int64_t definitionType = row.columnInt(5);
  queue.definitionType = definitionType == static_cast<int>(DefinitionType::kTemporaryDynamic)
                             ? DefinitionType::kTemporaryDynamic
                         : definitionType == static_cast<int>(DefinitionType::kPermanentDynamic)
                             ? DefinitionType::kPermanentDynamic
                             : DefinitionType::kPredefined;
  queue.creator = row.columnInt(6);
  queue.maxMsgLength = row.columnInt(8);
  queue.id = row.columnInt(9);
  return queue;
}

// Positive and never 0, the identity of the queues defined before there were any.
int64_t newQueueId() {
  MessageId bytes = newMessageId();
  uint64_t value = 0;
  std::memcpy(&value, bytes.data(), sizeof value);
  return static_cast<int64_t>(value >> 2) + 1;
}

}  // namespace

std::string findMessageSql(bool matchCorrelId, bool matchMsgId) {
  std::string sql(kColumns);
  // The index of every message of a queue is in the same order, but steps
  // over the messages that units of work took: never that one.
  if (!matchMsgId) {
    sql += matchCorrelId ? "INDEXED BY messages_by_correl_id " : "INDEXED BY messages_by_queue ";
  }
  sql += "WHERE ";
  sql += kMatch[(matchCorrelId ? 1 : 0) + (matchMsgId ? 2 : 0)];
  // Gets and browses alike see only messages that no unit of work holds.
  sql += " AND owner = 0";
  // A message id is unique: no order needed.
  if (!matchMsgId) sql += " ORDER BY seq LIMIT 1";
  return sql;
}

Status Store::create(const std::filesystem::path& file) {
  Database db;
  if (Status s = Database::open(file, /*create=*/true, &db); !s.ok()) return s;
  // Pages freed by deletions can be given back (see Database::maintain);
  // this must be chosen before the first table exists.
  if (Status s = db.exec("PRAGMA auto_vacuum=INCREMENTAL"); !s.ok()) return s;
  // WAL lets readers (browse) go on while a writer works, and is recorded in
  // the file, so later connections need not set it again.
  if (Status s = db.exec("PRAGMA journal_mode=WAL"); !s.ok()) return s;
  if (Status s = db.exec("BEGIN IMMEDIATE"); !s.ok()) return s;
  if (Status s = db.exec(kSchema); !s.ok()) return s;
  if (Status s = db.exec(kSystemQueues); !s.ok()) return s;
  return db.exec("COMMIT");
}

Status Store::open(const std::filesystem::path& file, Store* store) {
  Store opened;
  if (Status s = Database::open(file, /*create=*/false, &opened.db_); !s.ok()) return s;
  if (Status s = opened.upgrade(); !s.ok()) return s;
  *store = std::move(opened);
  return Status::Ok();
}

Status Store::schemaVersion(int64_t* version) {
  Statement select;
  if (Status s = db_.prepare("PRAGMA user_version", &select); !s.ok()) return s;
  int code = select.step();
  if (code != SQLITE_ROW) return db_.failure(code, "read the database version");
  *version = select.columnInt(0);
  return Status::Ok();
}

Status Store::newerLayout(int64_t version) const {
  return Status::Error(MQRC_Q_MGR_NOT_AVAILABLE, "database " + db_.file().string() +
                                                     " has layout " + std::to_string(version) +
                                                     ", newer than this lqm's (" +
                                                     std::to_string(kSchemaVersion) + ")");
}

Status Store::upgrade() {
  int64_t version = 0;
  if (Status s = schemaVersion(&version); !s.ok()) return s;
  if (version == kSchemaVersion) return Status::Ok();
  // A later lqm's layout may give its rows meanings this one does not know:
  // writing them could undo what that lqm promises, so use none of it.
  if (version > kSchemaVersion) return newerLayout(version);
  if (Status s = begin(); !s.ok()) return s;
  // Another process may have upgraded it meanwhile.
  Status upgraded = schemaVersion(&version);
  bool ran = false;
  for (; upgraded.ok() && version < kSchemaVersion; ++version) {
    upgraded = db_.exec(kUpgrades[version]);
    ran = true;
  }
  if (upgraded.ok() && version > kSchemaVersion) upgraded = newerLayout(version);
  if (upgraded.ok() && ran) upgraded = db_.exec(kSystemQueues);
  if (!upgraded.ok()) {
    rollback();
    return upgraded;
  }
  return commit();
}

Status Store::prepared(Statement& statement, std::string_view sql) {
  if (!statement) {
    if (Status s = db_.prepare(sql, &statement); !s.ok()) return s;
  }
  // A write outside a transaction commits on its own: it is durable,
  // whatever the connection's last transaction was.
  if (statement.readOnly() || inTransaction()) return Status::Ok();
  return db_.setDurable(true);
}

Status Store::isRunning(bool* running) {
  Statement select;
  if (Status s = db_.prepare("SELECT value FROM settings WHERE key = 'state'", &select); !s.ok()) {
    return s;
  }
  int code = select.step();
  if (code != SQLITE_ROW) return db_.failure(code, "read queue manager state");
  *running = select.columnText(0) == "running";
  return Status::Ok();
}

Status Store::setRunning(bool running) {
  Statement update;
  if (Status s = prepared(update, "UPDATE settings SET value = ?1 WHERE key = 'state'"); !s.ok()) {
    return s;
  }
  update.bindText(1, running ? "running" : "stopped");
  int code = update.step();
  if (code != SQLITE_DONE) return db_.failure(code, "set queue manager state");
  return Status::Ok();
}

Status Store::begin(bool durable) {
  if (Status s = db_.setDurable(durable); !s.ok()) return s;
  return db_.beginWrite();
}

Status Store::commit() {
  Status s = db_.commitWrite();
  // A commit that failed (disk full, I/O error) can leave the transaction
  // open; end it so that nothing half-done lingers on this connection.
  if (!s.ok() && inTransaction()) (void)db_.rollbackWrite();
  if (s.ok()) db_.maintain();
  return s;
}

Status Store::rollback() {
  return inTransaction() ? db_.rollbackWrite() : Status::Ok();
}

bool Store::inTransaction() const {
  return sqlite3_get_autocommit(db_.handle()) == 0;
}

Status Store::findQueue(std::string_view name, std::optional<QueueDefinition>* queue) {
  if (Status s = prepared(selectQueue_, std::string(kQueueColumns) + "WHERE name = ?1"); !s.ok()) {
    return s;
  }
  StatementUse use(selectQueue_);
  selectQueue_.bindText(1, name);
  int code = selectQueue_.step();
  if (code == SQLITE_DONE) {
    queue->reset();
    return Status::Ok();
  }
  if (code != SQLITE_ROW) return db_.failure(code, "read queue definition");
  *queue = readQueue(selectQueue_);
  return Status::Ok();
}

Status Store::defineQueue(QueueDefinition* queue) {
  if (Status s = prepared(insertQueue_,
                          "INSERT INTO queues(name, type, max_depth, put_inhibited, get_inhibited,"
                          " definition_type, creator, max_msg_length, id)"
                          " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
      !s.ok()) {
    return s;
  }
  Statement& insert = insertQueue_;
  StatementUse use(insert);
  queue->id = newQueueId();
  insert.bindText(1, queue->name);
  insert.bindInt(2, static_cast<int>(queue->type));
  insert.bindInt(3, queue->maxDepth);
  insert.bindInt(4, queue->putInhibited ? 1 : 0);
  insert.bindInt(5, queue->getInhibited ? 1 : 0);
  insert.bindInt(6, static_cast<int>(queue->definitionType));
  insert.bindInt(7, queue->creator);
  insert.bindInt(8, queue->maxMsgLength);
  insert.bindInt(9, queue->id);
  int code = insert.step();
  if (code == SQLITE_CONSTRAINT_PRIMARYKEY) {
    return Status::Error(MQRC_OBJECT_ALREADY_EXISTS, "queue " + queue->name + " already exists");
  }
  if (code != SQLITE_DONE) return db_.failure(code, "define queue " + queue->name);
  return Status::Ok();
}

Status Store::alterQueue(const QueueDefinition& queue) {
  if (Status s =
          prepared(updateQueue_,
                   "UPDATE queues SET max_depth = ?2, put_inhibited = ?3, get_inhibited = ?4,"
                   " max_msg_length = ?5 WHERE name = ?1");
      !s.ok()) {
    return s;
  }
  Statement& update = updateQueue_;
  StatementUse use(update);
  update.bindText(1, queue.name);
  update.bindInt(2, queue.maxDepth);
  update.bindInt(3, queue.putInhibited ? 1 : 0);
  update.bindInt(4, queue.getInhibited ? 1 : 0);
  update.bindInt(5, queue.maxMsgLength);
  int code = update.step();
  if (code != SQLITE_DONE) return db_.failure(code, "alter queue " + queue.name);
  return Status::Ok();
}

Status Store::removeQueue(std::string_view name) {
  if (Status s = clearQueue(name); !s.ok()) return s;
  // The places that pending puts hold go with the queue, so that a queue
  // defined again under the name starts empty; those puts' commit fails.
  for (auto [statement, sql] : {std::pair{&deleteWork_, "DELETE FROM work WHERE queue = ?1"},
                                std::pair{&deleteQueue_, "DELETE FROM queues WHERE name = ?1"}}) {
    if (Status s = prepared(*statement, sql); !s.ok()) return s;
    StatementUse use(*statement);
    statement->bindText(1, name);
    int code = statement->step();
    if (code != SQLITE_DONE) return db_.failure(code, "remove queue " + std::string(name));
  }
  return Status::Ok();
}

Status Store::listQueues(std::vector<QueueDefinition>* queues, bool temporaryOnly) {
  std::string sql(kQueueColumns);
  // A model's definition type is that of the queues it makes.
  if (temporaryOnly) sql += "WHERE definition_type = 3 AND type = 1 ";
  Statement& select = temporaryOnly ? listTemporaryQueues_ : listQueues_;
  if (Status s = prepared(select, sql + "ORDER BY name"); !s.ok()) return s;
  StatementUse use(select);
  queues->clear();
  int code;
  while ((code = select.step()) == SQLITE_ROW) queues->push_back(readQueue(select));
  if (code != SQLITE_DONE) return db_.failure(code, "list queues");
  return Status::Ok();
}

Status Store::clearQueue(std::string_view name) {
  // Taken or not: a unit of work's commit then finds none of them.
  if (Status s = prepared(clearQueue_, kClearQueueSql); !s.ok()) return s;
  StatementUse use(clearQueue_);
  clearQueue_.bindText(1, name);
  int code = clearQueue_.step();
  if (code != SQLITE_DONE) return db_.failure(code, "clear queue " + std::string(name));
  return Status::Ok();
}

Status Store::insertMessage(std::string_view queue, StoredMessage* message) {
  if (Status s = prepared(insertMessage_,
                          "INSERT INTO messages(queue, correl_id, msg_id, format, persistence,"
                          " data, msg_type) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7)");
      !s.ok()) {
    return s;
  }
  // A duplicate id is refused by the unique index; draw another.
  for (int attempt = 0;; ++attempt) {
    StatementUse use(insertMessage_);
    if (attempt > 0 || message->msgId == MessageId{}) message->msgId = newMessageId();
    insertMessage_.bindText(1, queue);
    insertMessage_.bindBlob(2, message->correlId.data(), message->correlId.size());
    insertMessage_.bindBlob(3, message->msgId.data(), message->msgId.size());
    insertMessage_.bindText(4, message->format);
    insertMessage_.bindInt(5, message->persistence);
    insertMessage_.bindBlob(6, message->data.data(), message->data.size());
    insertMessage_.bindInt(7, message->messageType);
    int code = insertMessage_.step();
    if (code == SQLITE_DONE) break;
    if (code != SQLITE_CONSTRAINT_UNIQUE || attempt >= 3) {
      return db_.failure(code, "put to queue " + std::string(queue));
    }
  }
  message->sequence = sqlite3_last_insert_rowid(db_.handle());
  return Status::Ok();
}

Status Store::findMessage(std::string_view queue, const MessageMatch& match,
                          std::optional<StoredMessage>* message) {
  int index = findIndex(match.correlId != nullptr, match.msgId != nullptr);
  Statement& find = findMessage_[index];
  if (Status s = prepared(find, findMessageSql(match.correlId != nullptr, match.msgId != nullptr));
      !s.ok()) {
    return s;
  }
  StatementUse use(find);
  find.bindText(1, queue);
  find.bindInt(2, match.after);
  if (match.correlId != nullptr) find.bindBlob(3, match.correlId->data(), match.correlId->size());
  if (match.msgId != nullptr) find.bindBlob(4, match.msgId->data(), match.msgId->size());
  return readMessage(find, queue, message);
}

Status Store::findMessageAt(std::string_view queue, int64_t sequence,
                            std::optional<StoredMessage>* message) {
  if (Status s = prepared(findMessageAt_,
                          std::string(kColumns) + "WHERE seq = ?2 AND queue = ?1 AND owner = 0");
      !s.ok()) {
    return s;
  }
  StatementUse use(findMessageAt_);
  findMessageAt_.bindText(1, queue);
  findMessageAt_.bindInt(2, sequence);
  return readMessage(findMessageAt_, queue, message);
}

Status Store::readMessage(Statement& find, std::string_view queue,
                          std::optional<StoredMessage>* message) {
  int code = find.step();
  if (code == SQLITE_DONE) {
    message->reset();
    return Status::Ok();
  }
  if (code != SQLITE_ROW) return db_.failure(code, "get from queue " + std::string(queue));
  StoredMessage found;
  found.sequence = find.columnInt(0);
  copyId(find.columnBlob(1), &found.correlId);
  copyId(find.columnBlob(2), &found.msgId);
  found.format = find.columnText(3);
  found.persistence = static_cast<int32_t>(find.columnInt(4));
  found.data = find.columnBlob(5);
  found.messageType = static_cast<int32_t>(find.columnInt(6));
  *message = std::move(found);
  return Status::Ok();
}

Status Store::deleteMessage(int64_t sequence) {
  return run(deleteMessage_, "DELETE FROM messages WHERE seq = ?1", {sequence}, "remove message");
}

Status Store::run(Statement& statement, std::string_view sql, std::initializer_list<int64_t> values,
                  std::string_view what) {
  if (Status s = prepared(statement, sql); !s.ok()) return s;
  StatementUse use(statement);
  int index = 0;
  for (int64_t value : values) statement.bindInt(++index, value);
  int code = statement.step();
  if (code != SQLITE_DONE) return db_.failure(code, what);
  return Status::Ok();
}

Status Store::runOnWork(Statement& statement, std::string_view sql, int64_t owner,
                        std::string_view queue, std::string_view what) {
  if (Status s = prepared(statement, sql); !s.ok()) return s;
  StatementUse use(statement);
  statement.bindInt(1, owner);
  statement.bindText(2, queue);
  int code = statement.step();
  if (code != SQLITE_DONE) return db_.failure(code, what);
  return Status::Ok();
}

Status Store::addTaker(int64_t owner, std::string_view queue) {
  return runOnWork(addTaker_, "INSERT OR IGNORE INTO work(queue, owner) VALUES(?2, ?1)", owner,
                   queue, "take message");
}

Status Store::takeMessage(int64_t sequence, int64_t owner) {
  return run(takeMessage_, "UPDATE messages SET owner = ?2 WHERE seq = ?1", {sequence, owner},
             "take message");
}

Status Store::endTaking(int64_t owner) {
  return run(endWork_, kEndWorkSql, {owner}, "end a unit of work");
}

Status Store::settleTaken(Statement& statement, std::string_view sql, std::string_view what,
                          int64_t owner, const std::vector<int64_t>& taken) {
  for (int64_t sequence : taken) {
    if (Status s = run(statement, sql, {sequence, owner}, what); !s.ok()) return s;
  }
  return endTaking(owner);
}

Status Store::deleteTaken(int64_t owner, const std::vector<int64_t>& taken) {
  return settleTaken(deleteTaken_, kDeleteTakenSql, "remove the messages of a unit of work", owner,
                     taken);
}

Status Store::releaseTaken(int64_t owner, const std::vector<int64_t>& taken) {
  return settleTaken(releaseTaken_, kReleaseTakenSql, "give back the messages of a unit of work",
                     owner, taken);
}

Status Store::releaseAbandoned(int64_t owner) {
  if (Status s = run(releaseAbandoned_, kReleaseAbandonedSql, {owner},
                     "give back the messages of a unit of work");
      !s.ok()) {
    return s;
  }
  return endTaking(owner);
}

Status Store::reserve(int64_t owner, std::string_view queue) {
  return runOnWork(reserve_,
                   "INSERT INTO work(queue, owner, reserved) VALUES(?2, ?1, 1)"
                   " ON CONFLICT(queue, owner) DO UPDATE SET reserved = reserved + 1",
                   owner, queue, "reserve a place in queue " + std::string(queue));
}

Status Store::reserved(std::string_view queue, int64_t* count) {
  if (Status s =
          prepared(reserved_, "SELECT COALESCE(SUM(reserved), 0) FROM work WHERE queue = ?1");
      !s.ok()) {
    return s;
  }
  StatementUse use(reserved_);
  reserved_.bindText(1, queue);
  int code = reserved_.step();
  if (code != SQLITE_ROW)
    return db_.failure(code, "count the pending puts of " + std::string(queue));
  *count = reserved_.columnInt(0);
  return Status::Ok();
}

Status Store::listOwners(std::vector<int64_t>* owners) {
  if (Status s = prepared(listOwners_, "SELECT DISTINCT owner FROM work"); !s.ok()) {
    return s;
  }
  Statement& select = listOwners_;
  StatementUse use(select);
  owners->clear();
  int code;
  while ((code = select.step()) == SQLITE_ROW) owners->push_back(select.columnInt(0));
  if (code != SQLITE_DONE) return db_.failure(code, "list units of work");
  return Status::Ok();
}

}  // namespace lqm
