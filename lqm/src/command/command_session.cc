/*
 * Connects a CommandSession's queue manager and opens its queue, reporting each failure as a
 * single line. It also builds the text that a message command aimed at a model queue prints.
 */
#include "command_session.h"

#include "command_output.h"

namespace lqm {

std::string modelQueueText(const std::string& queue, const std::string& manager) {
  return "queue " + queue + " of queue manager " + manager +
         " is a model queue, which holds no messages";
}

int openSession(const std::string& manager, const std::string& queue, int32_t options,
                CommandSession& session) {
  // The name is set only when one is given; the failure text then speaks of the default queue
  // manager.
  if (!manager.empty()) session.manager.setName(manager);
  if (!session.manager.connect()) {
    std::string which = manager.empty() ? "the default queue manager" : "queue manager " + manager;
    return failWith("cannot connect to " + which, session.manager.errorText(),
                    session.manager.reasonCode());
  }
  session.queue.setConnectionReference(session.manager);
  session.queue.setName(queue);
  session.queue.setOpenOptions(options);
  if (!session.queue.open()) {
    // Without a dynamic name, only a model queue answers this.
    if (session.queue.reasonCode() == MQRC_DYNAMIC_Q_NAME_ERROR) {
      // This line carries no reason code and names the manager as connected, which names the
      // default manager too.
      return fail(modelQueueText(queue, session.manager.name()));
    }
    return failWith("cannot open queue " + queue + " of queue manager " + session.manager.name(),
                    session.queue.errorText(), session.queue.reasonCode());
  }
  return 0;
}

}  // namespace lqm
