// What tells the running process from every other one, its own forked
// children included. A process id does not: a child inherits the memory that
// recorded its parent's id, and once the parent has ended a descendant may be
// given the same id (ids wrap, and a new pid namespace numbers from 1).
#pragma once

#include <cstdint>

namespace lqm {

// Never 0, and never the value of another process: it lives in memory that
// the kernel hands to a forked child wiped, and a fork through the C library
// also clears it in the child, so the child draws a value of its own.
uint64_t processMark();

// A value of the calling thread that no other thread of the process has had
// or will have, not even one started after this one ends. Never 0.
uint64_t threadMark();

// Installs lqm's handlers of fork now; otherwise they come with the first
// lock lqm takes. A layer that holds a lock of its own across fork installs
// its handlers after these, so that its lock is taken first: a call that
// holds it may be taking one of lqm's.
void installForkHandlers();

}  // namespace lqm
