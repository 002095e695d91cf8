#include "message_id.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace lqm {

MessageId newMessageId() {
  MessageId id{};
  size_t filled = 0;
  while (filled < id.size()) {
    ssize_t got = getrandom(id.data() + filled, id.size() - filled, 0);
    if (got > 0) {
      filled += static_cast<size_t>(got);
    } else if (got < 0 && errno != EINTR) {
      break;
    }
  }
  if (filled < id.size()) {
    // No kernel randomness: fall back on the clock, still unique enough to
    // make a retry on a duplicate rare.
    auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::memcpy(id.data(), &now, sizeof now);
  }
  return id;
}

}  // namespace lqm
