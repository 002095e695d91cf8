/*
 * Implements the state-queue helpers with the lqm library's QueueManager and Queue, each call
 * using its own connection. replaceMessages clears and refills a queue under syncpoint and commits
 * only after every put succeeded. browseMessages reads without removing. integrityProblems scans
 * the SQLite databases under a root. Failed lqm steps surface as std::runtime_error carrying the
 * step and its reason code.
 */
#include "state_queues.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "lqm/queue.h"
#include "lqm/queue_manager.h"
#include "mqi/mqi.h"

namespace {

void check(bool ok, int32_t reason, const std::string& what) {
  if (!ok) throw std::runtime_error(what + " failed with reason " + std::to_string(reason));
}

// Copies at most the id's size and leaves the rest zero, so "FOREIGN" becomes seven bytes followed
// by zeros, and a longer text is cut.
lqm::CorrelationId correlationId(const std::string& text) {
  lqm::CorrelationId id{};
  std::memcpy(id.data(), text.data(), std::min(text.size(), id.size()));
  return id;
}

// Stops at the first zero byte, or takes the whole id when it has none.
std::string correlationText(const lqm::CorrelationId& id) {
  const auto end = std::find(id.begin(), id.end(), 0);
  return std::string(id.begin(), end);
}

}  // namespace

void replaceMessages(const std::string& queueName, const std::vector<QueuedMessage>& messages) {
  lqm::QueueManager manager;
  check(manager.connect(), manager.reasonCode(), "connect");
  lqm::Queue queue;
  queue.setConnectionReference(manager);
  queue.setName(queueName);
  queue.setOpenOptions(MQOO_INPUT_EXCLUSIVE + MQOO_OUTPUT);
  check(queue.open(), queue.reasonCode(), "open " + queueName);
  lqm::GetMessageOptions getOptions;
  getOptions.options = MQGMO_SYNCPOINT;
  getOptions.matchOptions = MQMO_NONE;
  lqm::Message message;
  // Destructive gets under syncpoint until one fails; the removals take effect only with the
  // commit below, together with the puts.
  while (queue.get(message, getOptions)) {
  }
  // Only an empty queue ends the clearing normally; any other reason throws before anything is
  // committed.
  check(queue.reasonCode() == MQRC_NO_MSG_AVAILABLE, queue.reasonCode(), "clear " + queueName);
  lqm::PutMessageOptions putOptions;
  putOptions.options = MQPMO_SYNCPOINT;
  for (const QueuedMessage& m : messages) {
    lqm::Message put;
    put.setFormat(MQFMT_STRING);
    put.setPersistence(MQPER_PERSISTENT);
    put.setCorrelationId(correlationId(m.correlId));
    put.setData(m.data.data(), m.data.size());
    check(queue.put(put, putOptions), queue.reasonCode(), "put " + queueName);
  }
  check(manager.commit(), manager.reasonCode(), "commit");
  check(queue.close(), queue.reasonCode(), "close");
  check(manager.disconnect(), manager.reasonCode(), "disconnect");
}

std::vector<QueuedMessage> browseMessages(const std::string& queueName) {
  lqm::QueueManager manager;
  check(manager.connect(), manager.reasonCode(), "connect");
  lqm::Queue queue;
  queue.setConnectionReference(manager);
  queue.setName(queueName);
  queue.setOpenOptions(MQOO_BROWSE);
  check(queue.open(), queue.reasonCode(), "open " + queueName);
  lqm::GetMessageOptions options;
  // The first get browses from the front; every later one continues after the last browsed
  // message.
  options.options = MQGMO_BROWSE_FIRST;
  options.matchOptions = MQMO_NONE;
  std::vector<QueuedMessage> messages;
  lqm::Message message;
  while (queue.get(message, options)) {
    messages.push_back({correlationText(message.correlationId()), std::string(message.data())});
    options.options = MQGMO_BROWSE_NEXT;
  }
  check(queue.reasonCode() == MQRC_NO_MSG_AVAILABLE, queue.reasonCode(), "browse " + queueName);
  queue.close();
  manager.disconnect();
  return messages;
}

std::string integrityProblems(const std::string& root) {
  std::string problems;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".db") continue;
    sqlite3* db = nullptr;
    // Opened read-only; sqlite3_close also releases a handle left by a failed open.
    if (sqlite3_open_v2(entry.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      problems += entry.path().string() + ": cannot open\n";
      sqlite3_close(db);
      continue;
    }
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const std::string row = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      if (row != "ok") problems += entry.path().string() + ": " + row + "\n";
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
  }
  return problems;
}
