#include "lqm/process_mark.h"

#include <pthread.h>
#include <sys/mman.h>

#include <atomic>
#include <cstring>

#include "message_id.h"

namespace lqm {
namespace {

// A page of its own, so that wiping it on fork touches nothing else.
std::atomic<uint64_t>* markPage() {
  static std::atomic<uint64_t>* const page = [] {
    void* mapped =
        ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    static std::atomic<uint64_t> fallback{0};
    if (mapped == MAP_FAILED) return &fallback;
    // Older kernels lack this; the fork handler below still clears the mark
    // of every child that the C library forks.
    ::madvise(mapped, 4096, MADV_WIPEONFORK);
    auto* mark = new (mapped) std::atomic<uint64_t>(0);
    ::pthread_atfork(nullptr, nullptr, [] { markPage()->store(0); });
    return mark;
  }();
  return page;
}

uint64_t randomMark() {
  MessageId bytes = newMessageId();
  uint64_t value = 0;
  std::memcpy(&value, bytes.data(), sizeof value);
  return value == 0 ? 1 : value;
}

}  // namespace

uint64_t processMark() {
  std::atomic<uint64_t>& mark = *markPage();
  uint64_t current = mark.load();
  if (current != 0) return current;
  uint64_t drawn = randomMark();
  // Two threads of a new child may draw at once: the first one's value holds.
  return mark.compare_exchange_strong(current, drawn) ? drawn : current;
}

uint64_t threadMark() {
  static std::atomic<uint64_t> last{0};
  thread_local const uint64_t mark = ++last;
  return mark;
}

}  // namespace lqm
