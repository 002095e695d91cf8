#include "connection.h"

#include <algorithm>

#include "abandoned_queues.h"
#include "command_server.h"
#include "deferred_stops.h"
#include "lqm/process_mark.h"
#include "lqm/queue_manager.h"
#include "message_id.h"
#include "mqi/mqi.h"
#include "name.h"
#include "queue_manager_registry.h"

namespace lqm {
namespace {

bool isZero(const std::array<unsigned char, 24>& id) {
  return std::all_of(id.begin(), id.end(), [](unsigned char b) { return b == 0; });
}

Status unknownQueue(std::string_view name) {
  return Status::Error(MQRC_UNKNOWN_OBJECT_NAME, "queue " + std::string(name) + " does not exist");
}

// The prefix followed by random upper-case hex digits up to the longest name.
std::string completeDynamicName(std::string_view prefix) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name(prefix);
  while (name.size() < kMaxNameLength) {
    for (unsigned char byte : newMessageId()) {
      if (name.size() == kMaxNameLength) break;
      name += kHex[byte & 0xF];
    }
  }
  return name;
}

void fillMessage(const StoredMessage& stored, Message& message) {
  message.setFormat(stored.format);
  message.setCorrelationId(stored.correlId);
  message.setMessageId(stored.msgId);
  message.setPersistence(stored.persistence);
  message.setMessageType(stored.messageType);
  message.setReport(MQRO_NONE);
  message.setReplyToQueue("");
  message.setReplyToQueueManager("");
  message.setData(stored.data.data(), stored.data.size());
}

}  // namespace

Connection::Connection(std::string name, std::filesystem::path dir, Store store)
    : process_(processMark()),
      name_(std::move(name)),
      dir_(std::move(dir)),
      store_(std::move(store)) {}

Connection::~Connection() {
  if (!belongsHere()) {
    // A database connection carried across fork must not be closed or rolled
    // back by the child, nor the parent's owner file removed: all of it is
    // kept, unused, for the life of the child.
    struct Inherited {
      Store store;
      OwnerLock owner;
      std::vector<std::shared_ptr<OpenQueue>> queues;
    };
    static auto& kept = *new std::vector<std::unique_ptr<Inherited>>();
    for (const auto& queue : openQueues_) queue->owner = nullptr;
    kept.push_back(std::make_unique<Inherited>(
        Inherited{std::move(store_), std::move(owner_), std::move(openQueues_)}));
    return;
  }
  backout();
  for (const auto& queue : openQueues_) {
    // A failure leaves the queue to whoever finds this connection's owner gone.
    if (queue->temporary) (void)removeTemporary(queue->queue);
  }
  openQueues_.clear();
}

bool Connection::belongsHere() const {
  return process_ == processMark();
}

Status Connection::reachable() const {
  if (!store_.deleted()) return Status::Ok();
  return Status::Error(MQRC_CONNECTION_BROKEN, "queue manager " + name_ +
                                                   " has been deleted since this connection"
                                                   " was made");
}

Status Connection::connect(const DataRoot& root, std::string_view name,
                           std::unique_ptr<Connection>* connection) {
  DeferredStops stops;
  std::string actual;
  std::filesystem::path dir;
  Store store;
  if (Status s = openRunningQueueManager(root, name, &actual, &dir, &store); !s.ok()) return s;
  connection->reset(new Connection(std::move(actual), std::move(dir), std::move(store)));
  // What cannot be given back now (a read-only data root, a full disk, an
  // owner file this user may not read) is given back by a later get that
  // needs it, which then says why it cannot: a connect that only browses
  // has no need of it.
  static_cast<void>((*connection)->settleAbandonedWork(/*everyFile=*/true));
  return Status::Ok();
}

Status Connection::open(std::string_view name, std::string_view dynamicName, int32_t options,
                        std::shared_ptr<OpenQueue>* result) {
  DeferredStops stops;
  if (Status s = reachable(); !s.ok()) return s;
  if (!isValidName(name)) {
    return Status::Error(MQRC_UNKNOWN_OBJECT_NAME,
                         "invalid queue name '" + std::string(name) + "'");
  }
  std::optional<QueueDefinition> definition;
  if (Status s = store_.findQueue(name, &definition); !s.ok()) return s;
  if (!definition) return unknownQueue(name);
  QueueDefinition opened = *definition;
  auto queue = std::make_shared<OpenQueue>();
  if (definition->type == QueueType::kModel) {
    if (Status s = createFromModel(*definition, dynamicName, &opened); !s.ok()) return s;
    queue->temporary = definition->definitionType == DefinitionType::kTemporaryDynamic;
  }
  const std::string& target = opened.name;
  queue->owner = this;
  queue->queue = target;
  queue->queueId = opened.id;
  queue->options = options;
  if (options & (MQOO_INPUT_SHARED | MQOO_INPUT_EXCLUSIVE)) {
    bool exclusive = (options & MQOO_INPUT_EXCLUSIVE) != 0;
    if (Status s = InputHold::acquire(DataRoot::lockFile(dir_, target), exclusive, &queue->hold);
        !s.ok()) {
      // A queue made for this open goes with it.
      if (queue->temporary) (void)removeTemporary(target);
      if (s.reason() == MQRC_OBJECT_IN_USE) {
        return Status::Error(MQRC_OBJECT_IN_USE, "queue " + target + " is in use");
      }
      return s;
    }
  }
  openQueues_.push_back(queue);
  *result = std::move(queue);
  return Status::Ok();
}

Status Connection::createFromModel(const QueueDefinition& model, std::string_view dynamicName,
                                   QueueDefinition* created) {
  QueueDefinition queue = model;
  queue.type = QueueType::kLocal;
  queue.depth = 0;
  if (model.definitionType == DefinitionType::kTemporaryDynamic) {
    // The creator's id tells others when it has died with the queue open.
    if (Status s = creator(&queue.creator); !s.ok()) return s;
  } else {
    queue.definitionType = DefinitionType::kPermanentDynamic;
  }
  bool prefix = !dynamicName.empty() && dynamicName.back() == '*';
  std::string_view fixed = prefix ? dynamicName.substr(0, dynamicName.size() - 1) : dynamicName;
  bool valid = prefix ? fixed.size() < kMaxNameLength && (fixed.empty() || isValidName(fixed))
                      : isValidName(dynamicName);
  if (!valid) {
    return Status::Error(MQRC_DYNAMIC_Q_NAME_ERROR,
                         "invalid dynamic queue name '" + std::string(dynamicName) + "'");
  }
  // A completed prefix draws its suffix again in the rare case of a clash.
  // The definition is not synced on its own: the next durable commit of any
  // process syncs it with its own work. A crash before that loses a queue
  // that nothing durable was ever put to, which leaves things as they were.
  for (int attempt = 0;; ++attempt) {
    queue.name = prefix ? completeDynamicName(fixed) : std::string(dynamicName);
    Status defined = transact(/*durable=*/false, [&] { return store_.defineQueue(&queue); });
    if (defined.ok() || !prefix || defined.reason() != MQRC_OBJECT_ALREADY_EXISTS ||
        attempt >= 16) {
      if (defined.ok()) *created = queue;
      return defined;
    }
  }
}

void Connection::close(const OpenQueue* queue) {
  DeferredStops stops;
  // A failure leaves the queue to whoever finds this connection's owner gone.
  // Removed, it is gone with its messages, the pending puts of the unit of
  // work included, which the commit then no longer has.
  if (queue->temporary && removeTemporary(queue->queue).ok()) {
    std::erase_if(pendingPuts_, [queue](const PendingPut& put) {
      return put.queue == queue->queue && put.queueId == queue->queueId;
    });
  }
  std::erase_if(openQueues_, [queue](const auto& open) { return open.get() == queue; });
}

Status Connection::removeTemporary(const std::string& queue) {
  return transact(/*durable=*/false, [&] { return store_.removeQueue(queue); });
}

Status Connection::transact(bool durable, const std::function<Status()>& work) {
  if (Status s = store_.begin(durable); !s.ok()) return s;
  Status done = work();
  if (!done.ok()) {
    store_.rollback();
    return done;
  }
  return store_.commit();
}

Status Connection::owner(int64_t* id) {
  if (!owner_) {
    if (Status s = OwnerLock::create(dir_, &owner_); !s.ok()) return s;
  }
  *id = owner_.id();
  return Status::Ok();
}

Status Connection::creator(int64_t* id) {
  if (!creator_) {
    if (Status s = OwnerLock::create(dir_, &creator_); !s.ok()) return s;
  }
  *id = creator_.id();
  return Status::Ok();
}

Status Connection::settleAbandonedWork(bool everyFile, bool* settled) {
  std::vector<int64_t> taking;
  if (Status s = store_.listOwners(&taking); !s.ok()) return s;
  std::vector<int64_t> owners = taking;
  Status result;
  if (everyFile) {
    std::vector<int64_t> files;
    result = OwnerLock::listFiles(dir_, &files);
    owners.insert(owners.end(), files.begin(), files.end());
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
  }
  auto keep = [&result](Status s) {
    if (result.ok()) result = std::move(s);
  };
  for (int64_t id : owners) {
    if (id == owner_.id()) continue;
    OwnerLock claim;
    bool dead = false;
    if (Status s = OwnerLock::claimIfDead(dir_, id, &claim, &dead); !s.ok() || !dead) {
      keep(std::move(s));
      continue;
    }
    if (std::find(taking.begin(), taking.end(), id) == taking.end()) continue;
    // Not synced: if a crash loses this, the next process settles it again.
    if (Status s = transact(/*durable=*/false, [&] { return store_.releaseAbandoned(id); });
        !s.ok()) {
      keep(std::move(s));
      continue;
    }
    if (settled != nullptr) *settled = true;
  }
  keep(removeAbandonedQueues(store_, dir_, creator_.id()));
  return result;
}

Status Connection::findOpened(const OpenQueue& queue, QueueDefinition* definition) {
  std::optional<QueueDefinition> found;
  if (Status s = store_.findQueue(queue.queue, &found); !s.ok()) return s;
  if (!found) return unknownQueue(queue.queue);
  if (found->id != queue.queueId) {
    return Status::Error(MQRC_UNKNOWN_OBJECT_NAME,
                         "queue " + queue.queue + " was removed after it was opened");
  }
  *definition = std::move(*found);
  return Status::Ok();
}

Status Connection::checkReadable(const OpenQueue& queue, QueueDefinition* definition) {
  if (Status s = findOpened(queue, definition); !s.ok()) return s;
  if (definition->getInhibited) {
    return Status::Error(MQRC_GET_INHIBITED, "queue " + queue.queue + " is get-inhibited");
  }
  return Status::Ok();
}

bool Connection::othersMayHold(const OpenQueue& queue, int64_t depth) const {
  auto own = takenFrom_.find(queue.queue);
  return depth > (own == takenFrom_.end() ? 0 : own->second);
}

Status Connection::get(OpenQueue& queue, Message& message, const GetMessageOptions& options) {
  DeferredStops stops;
  if (Status s = reachable(); !s.ok()) return s;
  bool browseUnderCursor = (options.options & MQGMO_BROWSE_MSG_UNDER_CURSOR) != 0;
  bool browse =
      browseUnderCursor || (options.options & (MQGMO_BROWSE_FIRST | MQGMO_BROWSE_NEXT)) != 0;
  // A destructive get of the message that the browse cursor stands on.
  bool getUnderCursor = !browse && (options.options & MQGMO_MSG_UNDER_CURSOR) != 0;
  if (!browse && !(queue.options & (MQOO_INPUT_SHARED | MQOO_INPUT_EXCLUSIVE))) {
    return Status::Error(MQRC_NOT_OPEN_FOR_INPUT, "queue " + queue.queue + " not open for input");
  }
  if ((browse || getUnderCursor) && !(queue.options & MQOO_BROWSE)) {
    return Status::Error(MQRC_NOT_OPEN_FOR_BROWSE, "queue " + queue.queue + " not open for browse");
  }
  // Copies: the get overwrites the message's ids with those of the result.
  CorrelationId correlId = message.correlationId();
  MessageId msgId = message.messageId();
  MessageMatch match;
  if ((options.matchOptions & MQMO_MATCH_CORREL_ID) && !isZero(correlId))
    match.correlId = &correlId;
  if ((options.matchOptions & MQMO_MATCH_MSG_ID) && !isZero(msgId)) match.msgId = &msgId;
  std::optional<StoredMessage> found;
  auto noMessage = [&queue] {
    return Status::Error(MQRC_NO_MSG_AVAILABLE, "no matching message on queue " + queue.queue);
  };
  auto noneUnderCursor = [&queue] {
    return Status::Error(MQRC_NO_MSG_UNDER_CURSOR,
                         "no message under the browse cursor of queue " + queue.queue);
  };
  bool acceptTruncated = (options.options & MQGMO_ACCEPT_TRUNCATED_MSG) != 0;
  auto fits = [&options](const StoredMessage& stored) {
    return options.bufferLength < 0 ||
           stored.data.size() <= static_cast<uint64_t>(options.bufferLength);
  };
  // The caller receives the whole message either way; the interface above
  // cuts it to the buffer and reports the full length.
  auto deliver = [&](const StoredMessage& stored) {
    fillMessage(stored, message);
    if (fits(stored)) return Status::Ok();
    std::string what = "message of " + std::to_string(stored.data.size()) +
                       " bytes is longer than the buffer of " +
                       std::to_string(options.bufferLength);
    return Status::Error(acceptTruncated ? MQRC_TRUNCATED_MSG_ACCEPTED : MQRC_TRUNCATED_MSG_FAILED,
                         std::move(what));
  };

  QueueDefinition definition;
  if (browseUnderCursor) {
    if (Status s = checkReadable(queue, &definition); !s.ok()) return s;
    if (queue.browseCursor == 0) return noneUnderCursor();
    if (Status s = store_.findMessageAt(queue.queue, queue.browseCursor, &found); !s.ok()) {
      return s;
    }
    if (!found) return noneUnderCursor();
    return deliver(*found);
  }

  if (browse) {
    if (Status s = checkReadable(queue, &definition); !s.ok()) return s;
    bool first = (options.options & MQGMO_BROWSE_FIRST) != 0;
    match.after = first ? 0 : queue.browseCursor;
    if (Status s = store_.findMessage(queue.queue, match, &found); !s.ok()) return s;
    if (!found && othersMayHold(queue, definition.depth)) {
      // Messages that a dead process's unit of work took are given back first.
      bool settled = false;
      if (Status s = settleAbandonedWork(/*everyFile=*/false, &settled); !s.ok()) return s;
      if (settled) {
        if (Status s = store_.findMessage(queue.queue, match, &found); !s.ok()) return s;
      }
    }
    if (!found) return noMessage();
    if (fits(*found) || acceptTruncated) {
      queue.browseCursor = found->sequence;
    } else if (first) {
      // Refused whole: the same call again with a larger buffer returns it.
      queue.browseCursor = 0;
    }
    return deliver(*found);
  }

  bool syncpoint = (options.options & MQGMO_SYNCPOINT) != 0;
  int64_t taker = 0;
  if (syncpoint) {
    if (Status s = checkRoomInUnitOfWork(); !s.ok()) return s;
    if (Status s = owner(&taker); !s.ok()) return s;
  }
  bool taken = false;
  auto take = [&]() -> Status {
    if (Status s = checkReadable(queue, &definition); !s.ok()) return s;
    if (getUnderCursor) {
      if (queue.browseCursor == 0) return noneUnderCursor();
      if (Status s = store_.findMessageAt(queue.queue, queue.browseCursor, &found); !s.ok()) {
        return s;
      }
      if (!found) return noneUnderCursor();
    } else {
      if (Status s = store_.findMessage(queue.queue, match, &found); !s.ok()) return s;
      if (!found) return noMessage();
    }
    if (!fits(*found) && !acceptTruncated) return Status::Ok();  // left where it is
    taken = true;
    if (!syncpoint) return store_.deleteMessage(found->sequence);
    marked_ = true;
    tried_.push_back(found->sequence);
    if (!takenFrom_.contains(queue.queue)) {
      if (Status s = store_.addTaker(taker, queue.queue); !s.ok()) return s;
    }
    return store_.takeMessage(found->sequence, taker);
  };
  // A taken mark need not be synced: a crash backs the unit of work out anyway.
  Status got = transact(!syncpoint, take);
  if ((got.reason() == MQRC_NO_MSG_AVAILABLE ||
       (got.reason() == MQRC_NO_MSG_UNDER_CURSOR && queue.browseCursor != 0)) &&
      othersMayHold(queue, definition.depth)) {
    // Messages that a dead process's unit of work took are given back first.
    bool settled = false;
    if (Status s = settleAbandonedWork(/*everyFile=*/false, &settled); !s.ok()) return s;
    if (settled) got = transact(!syncpoint, take);
  }
  if (!got.ok()) return got;
  if (taken && syncpoint) {
    ++taken_;
    ++takenFrom_[queue.queue];
  }
  return deliver(*found);
}

Status Connection::currentDepth(const OpenQueue& queue, int32_t* depth) {
  DeferredStops stops;
  if (Status s = reachable(); !s.ok()) return s;
  QueueDefinition found;
  if (Status s = findOpened(queue, &found); !s.ok()) return s;
  int64_t reserved = 0;
  if (Status s = store_.reserved(queue.queue, &reserved); !s.ok()) return s;
  *depth = static_cast<int32_t>(found.depth + reserved);
  return Status::Ok();
}

Status Connection::maxMessageLength(const OpenQueue& queue, int32_t* length) {
  DeferredStops stops;
  if (Status s = reachable(); !s.ok()) return s;
  QueueDefinition found;
  if (Status s = findOpened(queue, &found); !s.ok()) return s;
  *length = static_cast<int32_t>(found.maxMsgLength);
  return Status::Ok();
}

Status Connection::setInhibited(const OpenQueue& queue, std::optional<bool> getInhibited,
                                std::optional<bool> putInhibited) {
  DeferredStops stops;
  if (Status s = reachable(); !s.ok()) return s;
  return transact(/*durable=*/true, [&]() -> Status {
    QueueDefinition definition;
    if (Status s = findOpened(queue, &definition); !s.ok()) return s;
    definition.getInhibited = getInhibited.value_or(definition.getInhibited);
    definition.putInhibited = putInhibited.value_or(definition.putInhibited);
    return store_.alterQueue(definition);
  });
}

Status Connection::put(OpenQueue& queue, Message& message, const PutMessageOptions& options) {
  DeferredStops stops;
  if (Status s = reachable(); !s.ok()) return s;
  if (!(queue.options & MQOO_OUTPUT)) {
    return Status::Error(MQRC_NOT_OPEN_FOR_OUTPUT, "queue " + queue.queue + " not open for output");
  }
  StoredMessage stored;
  stored.correlId = message.correlationId();
  stored.format = message.format();
  // Only an explicit persistent put is persistent; "as queue definition"
  // resolves to not persistent, the default of every lqm queue.
  stored.persistence =
      message.persistence() == MQPER_PERSISTENT ? MQPER_PERSISTENT : MQPER_NOT_PERSISTENT;
  stored.data.assign(message.dataPointer(), message.dataLength());
  stored.msgId = newMessageId();
  stored.messageType = message.messageType();
  stored.report = message.report();
  stored.replyToQueue = message.replyToQueue();
  stored.replyToQueueManager = message.replyToQueueManager();
  auto check = [&]() -> Status {
    QueueDefinition definition;
    if (Status s = findOpened(queue, &definition); !s.ok()) return s;
    if (definition.putInhibited) {
      return Status::Error(MQRC_PUT_INHIBITED, "queue " + queue.queue + " is put-inhibited");
    }
    if (static_cast<int64_t>(stored.data.size()) > definition.maxMsgLength) {
      return Status::Error(MQRC_MSG_TOO_BIG_FOR_Q,
                           "a message of " + std::to_string(stored.data.size()) +
                               " bytes is longer than the maximum message length of queue " +
                               queue.queue + ", " + std::to_string(definition.maxMsgLength));
    }
    // Every unit of work's pending puts count, so that no commit overfills it.
    int64_t reserved = 0;
    if (Status s = store_.reserved(queue.queue, &reserved); !s.ok()) return s;
    if (definition.depth + reserved >= definition.maxDepth) {
      return Status::Error(MQRC_Q_FULL, "queue " + queue.queue + " is full");
    }
    return Status::Ok();
  };
  bool syncpoint = (options.options & MQPMO_SYNCPOINT) != 0;
  int64_t putter = 0;
  if (syncpoint) {
    if (Status s = checkRoomInUnitOfWork(); !s.ok()) return s;
    if (Status s = owner(&putter); !s.ok()) return s;
  }
  // A put under syncpoint is kept here until the commit (no one, this
  // connection included, gets it before) and holds its place in the queue;
  // another put is durable at once. A reservation need not be synced: a crash
  // backs its unit of work out anyway.
  auto work = [&]() -> Status {
    if (Status s = check(); !s.ok()) return s;
    if (!syncpoint) return storePut(queue.queue, stored);
    marked_ = true;
    return store_.reserve(putter, queue.queue);
  };
  Status put = transact(!syncpoint, work);
  if (put.reason() == MQRC_Q_FULL) {
    // Places that a dead process's unit of work held are given back first.
    bool settled = false;
    if (Status s = settleAbandonedWork(/*everyFile=*/false, &settled); !s.ok()) return s;
    if (settled) put = transact(!syncpoint, work);
  }
  if (!put.ok()) return put;
  if (syncpoint) pendingPuts_.push_back({queue.queue, queue.queueId, stored});
  message.setMessageId(stored.msgId);
  return Status::Ok();
}

Status Connection::storePut(const std::string& queue, StoredMessage& message) {
  if (queue == kCommandQueue) {
    bool answered = false;
    if (Status s = answerCommand(store_, name_, message, &answered); !s.ok() || answered) return s;
  }
  return store_.insertMessage(queue, &message);
}

Status Connection::commit() {
  DeferredStops stops;
  if (Status s = reachable(); !s.ok()) {
    backout();
    return s;
  }
  if (pendingPuts_.empty() && !marked_) return Status::Ok();
  Status committed = transact(/*durable=*/true, [&]() -> Status {
    if (owner_) {
      if (Status s = store_.deleteTaken(owner_.id(), tried_); !s.ok()) return s;
    }
    // Each put goes to the queue it was made to, or the unit of work is
    // backed out whole: a queue removed since, or removed and defined again
    // (as a model queue, say), takes none of its messages.
    std::string checked;
    for (PendingPut& put : pendingPuts_) {
      if (put.queue != checked) {
        std::optional<QueueDefinition> definition;
        if (Status s = store_.findQueue(put.queue, &definition); !s.ok()) return s;
        if (!definition || definition->id != put.queueId) {
          return Status::Error(MQRC_BACKED_OUT, "queue " + put.queue +
                                                    " was removed after this unit of work put"
                                                    " to it");
        }
        checked = put.queue;
      }
      if (Status s = storePut(put.queue, put.message); !s.ok()) return s;
    }
    return Status::Ok();
  });
  if (!committed.ok()) {
    std::vector<int64_t> taken = std::move(tried_);
    return abandonUnitOfWork(committed, taken);
  }
  endUnitOfWork();
  return Status::Ok();
}

void Connection::endUnitOfWork() {
  pendingPuts_.clear();
  taken_ = 0;
  tried_.clear();
  takenFrom_.clear();
  marked_ = false;
}

Status Connection::checkRoomInUnitOfWork() const {
  if (static_cast<int64_t>(pendingPuts_.size()) + taken_ < QueueManager::kMaxUncommittedMessages) {
    return Status::Ok();
  }
  return Status::Error(MQRC_SYNCPOINT_LIMIT_REACHED,
                       "the unit of work holds " +
                           std::to_string(QueueManager::kMaxUncommittedMessages) +
                           " uncommitted messages, the most that queue manager " + name_ +
                           " allows: commit or back out first");
}

Status Connection::backout() {
  DeferredStops stops;
  bool marked = marked_;
  std::vector<int64_t> taken = std::move(tried_);
  endUnitOfWork();
  if (Status s = reachable(); !s.ok()) return s;
  // Nothing written, nothing to give back: no write, and so no wait for
  // another process's (a put that has just given up on a busy queue manager).
  if (!owner_ || !marked) return Status::Ok();
  int64_t id = owner_.id();
  Status released = transact(/*durable=*/false, [&] { return store_.releaseTaken(id, taken); });
  if (!released.ok()) return abandonUnitOfWork(released, taken);
  return Status::Ok();
}

Status Connection::abandonUnitOfWork(const Status& cause, const std::vector<int64_t>& taken) {
  endUnitOfWork();
  Status backedOut =
      Status::Error(cause.reason(), cause.message() + "; the unit of work is backed out");
  if (!owner_) return backedOut;
  // The marks of a live owner stay for as long as it lives. Given up, they
  // are a dead unit of work's, which whoever meets them next gives back; the
  // next unit of work of this connection has a new owner.
  int64_t id = owner_.id();
  owner_ = OwnerLock();
  // A write that just waited in vain for the lock would only wait again.
  if (cause.reason() != MQRC_RESOURCE_PROBLEM &&
      transact(/*durable=*/false, [&] { return store_.releaseTaken(id, taken); }).ok()) {
    return backedOut;
  }
  return Status::Error(cause.reason(),
                       cause.message() +
                           "; the unit of work is backed out, and the messages it got come back"
                           " as soon as a connection to the queue manager can write again");
}

}  // namespace lqm
