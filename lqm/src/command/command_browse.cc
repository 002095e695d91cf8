// lqm browse: every message in queue order, nothing removed.
#include <algorithm>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "command_output.h"
#include "command_session.h"
#include "commands.h"

namespace lqm {
namespace {

std::string_view bytesOf(const std::array<unsigned char, 24>& id) {
  return {reinterpret_cast<const char*>(id.data()), id.size()};
}

// Walks the queue from the head, calling `each` with the position (from 1)
// and the message; non-zero (the failure reported) if the walk fails.
int walkQueue(CommandSession& session, const std::string& queue,
              const std::function<void(int64_t, const Message&)>& each) {
  Message message;
  GetMessageOptions options;
  options.options = MQGMO_BROWSE_FIRST;
  options.matchOptions = MQMO_NONE;
  for (int64_t position = 1; session.queue.get(message, options); ++position) {
    options.options = MQGMO_BROWSE_NEXT;
    each(position, message);
    // Match values for the next browse: any message.
    message.setCorrelationId({});
    message.setMessageId({});
  }
  if (session.queue.reasonCode() != MQRC_NO_MSG_AVAILABLE) {
    return failWith("cannot browse queue " + queue, session.queue.errorText(),
                    session.queue.reasonCode());
  }
  return 0;
}

std::vector<std::string> tableRow(int64_t position, const Message& message) {
  return {std::to_string(position),
          escapeBytes(textUpToZero(bytesOf(message.correlationId()))),
          message.format(),
          std::to_string(message.persistence()),
          std::to_string(message.dataLength()),
          escapeBytes(message.data())};
}

}  // namespace

// Both forms stream: one message in memory at a time. The table takes two
// walks, the first to size its columns.
int browseCommand(const std::string& manager, const std::string& queue, bool json) {
  CommandSession session;
  if (int failed = openSession(manager, queue, MQOO_BROWSE, session)) return failed;
  if (json) {
    return walkQueue(session, queue, [](int64_t position, const Message& message) {
      std::string_view correlId = bytesOf(message.correlationId());
      nlohmann::ordered_json line = {{"position", position},
                                     {"correlId", textUpToZero(correlId)},
                                     {"correlIdHex", hexBytes(correlId)},
                                     {"msgIdHex", hexBytes(bytesOf(message.messageId()))},
                                     {"format", message.format()},
                                     {"persistence", message.persistence()},
                                     {"data", message.data()},
                                     {"dataHex", hexBytes(message.data())}};
      // Bytes that are not UTF-8 become U+FFFD in "data"; "dataHex" keeps them.
      std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    });
  }
  std::vector<std::string> header = {"POSITION",    "CORRELID", "FORMAT",
                                     "PERSISTENCE", "LENGTH",   "DATA"};
  std::vector<size_t> widths;
  for (const std::string& cell : header) widths.push_back(cell.size());
  if (int failed = walkQueue(session, queue, [&](int64_t position, const Message& message) {
        std::vector<std::string> row = tableRow(position, message);
        for (size_t i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], row[i].size());
      })) {
    return failed;
  }
  std::cout << formatRow(header, widths);
  return walkQueue(session, queue, [&](int64_t position, const Message& message) {
    std::cout << formatRow(tableRow(position, message), widths);
  });
}

}  // namespace lqm
