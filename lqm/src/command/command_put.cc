// lqm put: one message, or N copies, in units of work as large as a queue
// manager allows.
#include <cctype>
#include <cerrno>
#include <cstring>

#include "command_output.h"
#include "command_session.h"
#include "commands.h"
#include "durable_file.h"

namespace lqm {
namespace {

// Up to 48 hex digits, an even number, zero-padded on the right to 24 bytes.
bool parseHexId(const std::string& hex, CorrelationId* id) {
  if (hex.empty() || hex.size() > 48 || hex.size() % 2 != 0) return false;
  id->fill(0);
  for (size_t i = 0; i < hex.size(); i += 2) {
    if (!std::isxdigit(static_cast<unsigned char>(hex[i])) ||
        !std::isxdigit(static_cast<unsigned char>(hex[i + 1]))) {
      return false;
    }
    (*id)[i / 2] = static_cast<unsigned char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  }
  return true;
}

// What a failure at put number `put` (from 1) leaves: the units of work
// committed before it.
std::string committedBefore(int64_t put) {
  int64_t committed =
      (put - 1) / QueueManager::kMaxUncommittedMessages * QueueManager::kMaxUncommittedMessages;
  if (committed == 0) return "";
  return " (the first " + std::to_string(committed) + " messages are committed)";
}

}  // namespace

int putCommand(const std::string& manager, const PutRequest& request) {
  // Everything the command was given is checked before the queue is touched.
  CorrelationId correlId{};
  if (request.correlIdHex) {
    if (!parseHexId(*request.correlIdHex, &correlId)) {
      return fail("--correl-id-hex wants 2 to 48 hex digits, an even number of them: '" +
                  *request.correlIdHex + "'");
    }
  } else if (request.correlIdText) {
    std::string text = request.correlIdText->substr(0, correlId.size());
    std::copy(text.begin(), text.end(), correlId.begin());
  }
  std::string data;
  if (request.dataFile) {
    if (!readWholeFile(*request.dataFile, &data)) {
      return fail("cannot read data file " + *request.dataFile + ": " + std::strerror(errno));
    }
  } else if (request.data) {
    data = *request.data;
  }

  CommandSession session;
  if (int failed = openSession(manager, request.queue, MQOO_OUTPUT, session)) return failed;
  Message message;
  message.setFormat(MQFMT_STRING);
  message.setCorrelationId(correlId);
  message.setPersistence(request.nonPersistent ? MQPER_NOT_PERSISTENT : MQPER_PERSISTENT);
  message.setData(data.data(), data.size());
  PutMessageOptions options;
  options.options = MQPMO_SYNCPOINT;
  for (int64_t put = 1; put <= request.repeat; ++put) {
    if (!session.queue.put(message, options)) {
      // Nothing of the unit of work stays: the connection backs it out.
      return failWith("cannot put to queue " + request.queue + committedBefore(put),
                      session.queue.errorText(), session.queue.reasonCode());
    }
    if (put % QueueManager::kMaxUncommittedMessages != 0 && put != request.repeat) continue;
    if (!session.manager.commit()) {
      return failWith("cannot commit the put to queue " + request.queue + committedBefore(put),
                      session.manager.errorText(), session.manager.reasonCode());
    }
  }
  return 0;
}

}  // namespace lqm
