// Plays the security exit against state queues until it is told to stop:
// opens a channel's queue for exclusive input, takes its Volatile message,
// puts a new one, commits and closes, channel after channel.
//
//   exit_player STOPFILE CHANNEL...
//
// Runs until the file STOPFILE exists. Exits 0, or 1 after printing the first
// reason that is not one the exit expects (in use, no message).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "lqm/mq_constants.h"
#include "lqm/queue.h"
#include "lqm/queue_manager.h"

namespace {

lqm::CorrelationId correlationId(const std::string& text) {
  lqm::CorrelationId id{};
  std::memcpy(id.data(), text.data(), std::min(text.size(), id.size()));
  return id;
}

int fail(const char* what, const std::string& channel, int32_t reason) {
  std::printf("%s for %s failed with reason %d\n", what, channel.c_str(), reason);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string stopFile = argv[1];
  lqm::QueueManager manager;
  if (!manager.connect()) return fail("connect", "", manager.reasonCode());

  long cycles = 0;
  long inUse = 0;
  while (access(stopFile.c_str(), F_OK) != 0) {
    for (int i = 2; i < argc; ++i) {
      const std::string channel = argv[i];
      lqm::Queue queue;
      queue.setConnectionReference(manager);
      queue.setName("KELDRIN." + channel);
      queue.setOpenOptions(lqm::MQOO_INPUT_EXCLUSIVE + lqm::MQOO_OUTPUT);
      if (!queue.open()) {
        if (queue.reasonCode() != lqm::MQRC_OBJECT_IN_USE) {
          return fail("open", channel, queue.reasonCode());
        }
        ++inUse;
        continue;
      }
      lqm::GetMessageOptions getOptions;
      getOptions.options = lqm::MQGMO_SYNCPOINT;
      getOptions.matchOptions = lqm::MQMO_MATCH_CORREL_ID;
      lqm::Message message;
      message.setCorrelationId(correlationId("V" + channel));
      if (!queue.get(message, getOptions) && queue.reasonCode() != lqm::MQRC_NO_MSG_AVAILABLE) {
        return fail("get", channel, queue.reasonCode());
      }
      const std::string text = "V,7," + std::to_string(cycles % 7) + ",20,0,1,0,0,0,0,c:,x,,";
      lqm::Message volatileMessage;
      volatileMessage.setFormat(lqm::MQFMT_STRING);
      volatileMessage.setPersistence(lqm::MQPER_PERSISTENT);
      volatileMessage.setCorrelationId(correlationId("V" + channel));
      volatileMessage.setData(text.data(), text.size());
      lqm::PutMessageOptions putOptions;
      putOptions.options = lqm::MQPMO_SYNCPOINT;
      if (!queue.put(volatileMessage, putOptions)) return fail("put", channel, queue.reasonCode());
      if (!manager.commit()) return fail("commit", channel, manager.reasonCode());
      if (!queue.close()) return fail("close", channel, queue.reasonCode());
      ++cycles;
      // The exit holds a state queue only while a connection comes or goes.
      usleep(20000);
    }
  }
  std::printf("%ld cycles, %ld in use\n", cycles, inUse);
  return 0;
}
