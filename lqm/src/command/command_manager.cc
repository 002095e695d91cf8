// lqm create, delete, list, start, stop, set-default.
#include <iostream>
#include <vector>

#include "command_output.h"
#include "commands.h"
#include "data_root.h"
#include "queue_manager_registry.h"

namespace lqm {

// The manager is made under the data root that the environment names; both flags go to
// createQueueManager in one options struct.
int createManagerCommand(const std::string& name, bool makeDefault, bool shared) {
  return report(createQueueManager(DataRoot::fromEnvironment(), name,
                                   {.makeDefault = makeDefault, .shared = shared}),
                "cannot create queue manager");
}

int setDefaultManagerCommand(const std::string& name) {
  return report(setDefaultQueueManager(DataRoot::fromEnvironment(), name),
                "cannot set the default queue manager");
}

int deleteManagerCommand(const std::string& name) {
  return report(deleteQueueManager(DataRoot::fromEnvironment(), name),
                "cannot delete queue manager");
}

// One function serves both start and stop: `running` picks the change and the failure text.
int setManagerRunningCommand(const std::string& name, bool running) {
  return report(setQueueManagerRunning(DataRoot::fromEnvironment(), name, running),
                running ? "cannot start queue manager" : "cannot stop queue manager");
}

int listManagersCommand() {
  std::vector<QueueManagerInfo> managers;
  // If the list cannot be read at all, the command ends before anything is printed and returns
  // that failure's status.
  if (int failed = report(listQueueManagers(DataRoot::fromEnvironment(), &managers),
                          "cannot list queue managers")) {
    return failed;
  }
  // The readable ones are listed even when others are not; each of those is
  // named on standard error with its cause, and the status says so.
  std::vector<std::vector<std::string>> rows;
  // Stays 0 unless some manager is unreadable, then holds kExitFailure from fail; the loop goes on
  // so the table still names every manager.
  int status = 0;
  for (const QueueManagerInfo& manager : managers) {
    if (!manager.problem.empty()) {
      rows.push_back({manager.name, "unreadable"});
      status = fail("cannot read queue manager " + manager.name + ": " + manager.problem);
    } else {
      rows.push_back({manager.name, manager.running ? "running" : "stopped"});
    }
    // The marker is a third cell on the default's row only; formatRow pads no row's last cell.
    if (manager.isDefault) rows.back().push_back("(default)");
  }
  // The table is printed even when status records a failure, after the failure lines on standard
  // error.
  std::cout << formatTable(rows);
  return status;
}

}  // namespace lqm
