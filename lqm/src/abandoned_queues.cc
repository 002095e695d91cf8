#include "abandoned_queues.h"

#include <vector>

#include "owner_lock.h"

namespace lqm {

Status removeAbandonedQueues(Store& store, const std::filesystem::path& managerDir, int64_t self) {
  std::vector<QueueDefinition> temporary;
  if (Status s = store.listQueues(&temporary, /*temporaryOnly=*/true); !s.ok()) return s;
  // A creator that cannot be told dead keeps its queue; the first such
  // failure is the answer, once the others are done.
  Status result;
  for (const QueueDefinition& queue : temporary) {
    if (queue.creator == 0 || queue.creator == self) continue;
    OwnerLock claim;
    bool dead = false;
    if (Status s = OwnerLock::claimIfDead(managerDir, queue.creator, &claim, &dead); !s.ok()) {
      if (result.ok()) result = s;
      continue;
    }
    if (!dead) continue;
    if (Status s = store.begin(/*durable=*/false); !s.ok()) return s;
    // Checked again inside the transaction: the name may have been taken anew.
    std::optional<QueueDefinition> current;
    Status removed = store.findQueue(queue.name, &current);
    if (removed.ok() && current && current->creator == queue.creator) {
      removed = store.removeQueue(queue.name);
    }
    if (!removed.ok()) {
      store.rollback();
      return removed;
    }
    if (Status s = store.commit(); !s.ok()) return s;
  }
  return result;
}

}  // namespace lqm
