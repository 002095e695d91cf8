// Holds back the job-control stops (SIGTSTP, SIGTTIN, SIGTTOU) of the calling
// thread for as long as it lives, and lets them through when it goes. A call
// may read the database, and a process stopped in the middle of a read keeps
// every other process from reusing the write-ahead log until it goes on: one
// stopped from its terminal (^Z) stops between calls instead. SIGSTOP cannot
// be held back.
#pragma once

#include <signal.h>

namespace lqm {

class DeferredStops {
 public:
  DeferredStops();
  ~DeferredStops();
  DeferredStops(const DeferredStops&) = delete;
  DeferredStops& operator=(const DeferredStops&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace lqm
