// Plays the security exit against state queues until it is told to stop,
// through the procedural interface as a real exit does: opens a channel's
// queue for exclusive input, takes its Volatile message, puts a new one,
// pauses with that unit of work open, commits and closes, channel after
// channel.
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

#include "mq/state_queue_identity.h"
#include "mqi/mqi.h"

namespace {

void fillName(MQCHAR (&field)[48], const std::string& name) {
  std::memset(field, ' ', sizeof field);
  std::memcpy(field, name.data(), std::min(name.size(), sizeof field));
}

int fail(const char* what, const std::string& channel, MQLONG reason) {
  std::printf("%s for %s failed with reason %d\n", what, channel.c_str(), reason);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const std::string stopFile = argv[1];
  MQHCONN hconn = MQHC_UNUSABLE_HCONN;
  MQLONG completion = 0;
  MQLONG reason = 0;
  MQCHAR defaultManager[48] = {};
  MQCONN(defaultManager, &hconn, &completion, &reason);
  if (reason != 0) return fail("connect", "", reason);

  long cycles = 0;
  long inUse = 0;
  while (access(stopFile.c_str(), F_OK) != 0) {
    for (int i = 2; i < argc; ++i) {
      const std::string channel = argv[i];
      const StateQueueIdentity identity = stateQueueIdentity(channel);
      const CorrelationId volatileId = correlationId(identity.volatileCorrelId);
      MQOD descriptor = MQOD_DEFAULT;
      fillName(descriptor.ObjectName, identity.queueName);
      MQHOBJ hobj = MQHO_UNUSABLE_HOBJ;
      MQOPEN(hconn, &descriptor, MQOO_INPUT_EXCLUSIVE + MQOO_OUTPUT, &hobj, &completion, &reason);
      if (reason != 0) {
        if (reason != MQRC_OBJECT_IN_USE) return fail("open", channel, reason);
        ++inUse;
        continue;
      }
      MQMD got = MQMD_DEFAULT;
      std::memcpy(got.CorrelId, volatileId.data(), sizeof got.CorrelId);
      MQGMO getOptions = MQGMO_DEFAULT;
      getOptions.Version = MQGMO_VERSION_2;
      getOptions.Options = MQGMO_SYNCPOINT;
      getOptions.MatchOptions = MQMO_MATCH_CORREL_ID;
      char buffer[1000];
      MQLONG length = 0;
      MQGET(hconn, hobj, &got, &getOptions, sizeof buffer, buffer, &length, &completion, &reason);
      if (reason != 0 && reason != MQRC_NO_MSG_AVAILABLE) return fail("get", channel, reason);

      std::string text = "V,7," + std::to_string(cycles % 7) + ",20,0,1,0,0,0,0,c:,x,,";
      MQMD put = MQMD_DEFAULT;
      std::memcpy(put.Format, MQFMT_STRING, sizeof put.Format);
      put.Persistence = MQPER_PERSISTENT;
      std::memcpy(put.CorrelId, volatileId.data(), sizeof put.CorrelId);
      MQPMO putOptions = MQPMO_DEFAULT;
      putOptions.Options = MQPMO_SYNCPOINT;
      MQPUT(hconn, hobj, &put, &putOptions, static_cast<MQLONG>(text.size()), text.data(),
            &completion, &reason);
      if (reason != 0) return fail("put", channel, reason);
      // A real exit can keep its unit of work open across a pause (a slow
      // connection, a full output pipe); no other process waits for it.
      usleep(5000);
      MQCMIT(hconn, &completion, &reason);
      if (reason != 0) return fail("commit", channel, reason);
      MQCLOSE(hconn, &hobj, MQCO_NONE, &completion, &reason);
      if (reason != 0) return fail("close", channel, reason);
      ++cycles;
      // The exit holds a state queue only while a connection comes or goes.
      usleep(20000);
    }
  }
  MQDISC(&hconn, &completion, &reason);
  std::printf("%ld cycles, %ld in use\n", cycles, inUse);
  return 0;
}
