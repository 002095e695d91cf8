// lqm create, delete, list, start, stop.
#include <iostream>
#include <vector>

#include "command_output.h"
#include "commands.h"
#include "data_root.h"
#include "queue_manager_registry.h"

namespace lqm {

// makeDefault goes straight to createQueueManager under the data root that the environment names.
int createManagerCommand(const std::string& name, bool makeDefault) {
  return report(createQueueManager(DataRoot::fromEnvironment(), name, makeDefault),
                "cannot create queue manager");
}

int deleteManagerCommand(const std::string& name) {
  return report(deleteQueueManager(DataRoot::fromEnvironment(), name),
                "cannot delete queue manager");
}

int setManagerRunningCommand(const std::string& name, bool running) {
  return report(setQueueManagerRunning(DataRoot::fromEnvironment(), name, running),
                running ? "cannot start queue manager" : "cannot stop queue manager");
}

// Prints each manager's name and state, with "(default)" after the default one; if the list cannot
// be read, nothing is printed and its failure status is returned.
int listManagersCommand() {
  std::vector<QueueManagerInfo> managers;
  if (int failed = report(listQueueManagers(DataRoot::fromEnvironment(), &managers),
                          "cannot list queue managers")) {
    return failed;
  }
  std::vector<std::vector<std::string>> rows;
  for (const QueueManagerInfo& manager : managers) {
    rows.push_back({manager.name, manager.running ? "running" : "stopped"});
    // The marker is a third cell on the default's row only; formatRow pads no row's last cell.
    if (manager.isDefault) rows.back().push_back("(default)");
  }
  std::cout << formatTable(rows);
  // Once the list is read, the status is 0.
  return 0;
}

}  // namespace lqm
