// lqm hold: keeps a queue open for exclusive input, as a load does.
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "command_session.h"
#include "commands.h"

namespace lqm {

int holdCommand(const std::string& manager, const std::string& queue, int64_t seconds) {
  CommandSession session;
  if (int failed = openSession(manager, queue, MQOO_INPUT_EXCLUSIVE, session)) return failed;
  std::cout << "held" << std::endl;
  if (seconds < 0) {
    for (;;) ::pause();
  }
  timespec left{static_cast<time_t>(seconds), 0};
  while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
  return 0;
}

}  // namespace lqm
