// lqm browse: every message in queue order, nothing removed.
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "command_output.h"
#include "command_session.h"
#include "commands.h"

namespace lqm {
namespace {

// Views the 24 id bytes as characters, zero bytes included, for hexBytes, escapeBytes and
// textUpToZero.
std::string_view bytesOf(const std::array<unsigned char, 24>& id) {
  return {reinterpret_cast<const char*>(id.data()), id.size()};
}

}  // namespace

int browseCommand(const std::string& manager, const std::string& queue, bool json) {
  CommandSession session;
  if (int failed = openSession(manager, queue, MQOO_BROWSE, session)) return failed;
  std::vector<std::vector<std::string>> rows = {
      {"POSITION", "CORRELID", "FORMAT", "PERSISTENCE", "LENGTH", "DATA"}};
  Message message;
  GetMessageOptions options;
  // The first get starts at the head of the queue, and with no match options every message
  // qualifies.
  options.options = MQGMO_BROWSE_FIRST;
  options.matchOptions = MQMO_NONE;
  // The loop ends at the first get that fails; position counts messages from 1 in browse order.
  for (int64_t position = 1; session.queue.get(message, options); ++position) {
    // This is set after the first get, so each later get moves on from the browse cursor.
    options.options = MQGMO_BROWSE_NEXT;
    std::string_view correlId = bytesOf(message.correlationId());
    if (json) {
      nlohmann::ordered_json line = {{"position", position},
                                     {"correlId", textUpToZero(correlId)},
                                     {"correlIdHex", hexBytes(correlId)},
                                     {"msgIdHex", hexBytes(bytesOf(message.messageId()))},
                                     {"format", message.format()},
                                     {"persistence", message.persistence()},
                                     {"data", message.data()}};
      // Bytes that are not UTF-8 become U+FFFD rather than failing the browse.
      std::cout << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    } else {
      // The table shows the correlation id only up to its first zero byte, escaped; the JSON lines
      // also give it in full hex.
      rows.push_back({std::to_string(position), escapeBytes(textUpToZero(correlId)),
                      message.format(), std::to_string(message.persistence()),
                      std::to_string(message.dataLength()), escapeBytes(message.data())});
    }
  }
  // Running out of messages is the normal end. Any other reason fails the browse, and the table
  // rows gathered so far are not printed, although JSON lines already have been.
  if (session.queue.reasonCode() != MQRC_NO_MSG_AVAILABLE) {
    return failWith("cannot browse queue " + queue, session.queue.errorText(),
                    session.queue.reasonCode());
  }
  if (!json) std::cout << formatTable(rows);
  return 0;
}

}  // namespace lqm
