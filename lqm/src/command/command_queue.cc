// lqm define, alter, remove, clear, queues.
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <vector>

#include "command_output.h"
#include "command_session.h"
#include "commands.h"
#include "data_root.h"
#include "queue_admin.h"

namespace lqm {
namespace {

// Connects to `manager` under the data root that the environment names, then runs `work`; a
// failure of either step becomes one failure line headed by `action`, and 0 means both succeeded.
int withAdmin(const std::string& manager, const std::string& action,
              const std::function<Status(QueueAdmin&)>& work) {
  QueueAdmin admin;
  if (Status s = QueueAdmin::connect(DataRoot::fromEnvironment(), manager, &admin); !s.ok()) {
    return report(s, action);
  }
  return report(work(admin), action);
}

const char* typeName(QueueType type) {
  return type == QueueType::kModel ? "model" : "local";
}

// Any value other than the two dynamic kinds, kPredefined included, prints as "predefined".
const char* definitionTypeName(DefinitionType type) {
  switch (type) {
    case DefinitionType::kPermanentDynamic:
      return "permanent-dynamic";
    case DefinitionType::kTemporaryDynamic:
      return "temporary-dynamic";
    case DefinitionType::kPredefined:
      break;
  }
  return "predefined";
}

}  // namespace

int defineQueueCommand(const std::string& manager, const DefineRequest& request) {
  QueueDefinition queue;
  queue.name = request.queue;
  queue.type = request.model ? QueueType::kModel : QueueType::kLocal;
  // A model makes permanent queues unless told otherwise.
  if (request.model) {
    queue.definitionType =
        request.temporary ? DefinitionType::kTemporaryDynamic : DefinitionType::kPermanentDynamic;
  }
  // Limits that were not given take kDefaultMaxDepth and kDefaultMaxMsgLength. For a local queue,
  // definitionType is left as QueueDefinition has it and `temporary` has no effect.
  queue.maxDepth = request.maxDepth.value_or(kDefaultMaxDepth);
  queue.maxMsgLength = request.maxMsgLength.value_or(kDefaultMaxMsgLength);
  queue.putInhibited = request.putInhibited;
  queue.getInhibited = request.getInhibited;
  return withAdmin(manager, "cannot define queue " + request.queue,
                   [&](QueueAdmin& admin) { return admin.define(queue); });
}

int alterQueueCommand(const std::string& manager, const AlterRequest& request) {
  // The four optional fields are passed as given, empty ones included, in the member order of
  // QueueChanges that aggregate initialization follows.
  QueueChanges changes{request.maxDepth, request.maxMsgLength, request.putInhibited,
                       request.getInhibited};
  return withAdmin(manager, "cannot alter queue " + request.queue,
                   [&](QueueAdmin& admin) { return admin.alter(request.queue, changes); });
}

int removeQueueCommand(const std::string& manager, const std::string& queue) {
  return withAdmin(manager, "cannot remove queue " + queue,
                   [&](QueueAdmin& admin) { return admin.remove(queue); });
}

int clearQueueCommand(const std::string& manager, const std::string& queue) {
  // A model queue holds no messages; clear says so, as put, browse and hold do.
  std::string modelOwner;
  // The admin's list is searched for a model queue of exactly this name before anything is
  // cleared. When one is found, the lambda returns Ok so that withAdmin reports nothing, and it
  // records the manager's name for the message below.
  int status = withAdmin(manager, "cannot clear queue " + queue, [&](QueueAdmin& admin) {
    std::vector<QueueDefinition> queues;
    if (Status s = admin.list(&queues); !s.ok()) return s;
    for (const QueueDefinition& defined : queues) {
      if (defined.name == queue && defined.type == QueueType::kModel) {
        modelOwner = admin.managerName();
        return Status::Ok();
      }
    }
    return admin.clear(queue);
  });
  // A nonempty modelOwner means a model queue was found, so its failure line replaces the Ok
  // status. A failure to connect or to list leaves modelOwner empty and returns withAdmin's
  // status.
  return modelOwner.empty() ? status : fail(modelQueueText(queue, modelOwner));
}

int listQueuesCommand(const std::string& manager, bool json) {
  std::vector<QueueDefinition> queues;
  if (int failed = withAdmin(manager, "cannot list queues",
                             [&](QueueAdmin& admin) { return admin.list(&queues); })) {
    return failed;
  }
  // Each queue becomes one JSON object on its own line, with keys in the order written and with
  // numbers and booleans as JSON values; there is no header row. An empty list prints nothing and
  // returns 0.
  if (json) {
    for (const QueueDefinition& queue : queues) {
      nlohmann::ordered_json line = {{"name", queue.name},
                                     {"type", typeName(queue.type)},
                                     {"definitionType", definitionTypeName(queue.definitionType)},
                                     {"depth", queue.depth},
                                     {"maxDepth", queue.maxDepth},
                                     {"maxMsgLength", queue.maxMsgLength},
                                     {"putInhibited", queue.putInhibited},
                                     {"getInhibited", queue.getInhibited}};
      std::cout << line.dump() << '\n';
    }
    return 0;
  }
  // The headings form the first row, so formatTable sizes each column to the wider of its heading
  // and its values.
  std::vector<std::vector<std::string>> rows = {
      {"NAME", "TYPE", "DEFTYPE", "DEPTH", "MAXDEPTH", "MAXMSGL", "PUT", "GET"}};
  for (const QueueDefinition& queue : queues) {
    rows.push_back({queue.name, typeName(queue.type), definitionTypeName(queue.definitionType),
                    std::to_string(queue.depth), std::to_string(queue.maxDepth),
                    std::to_string(queue.maxMsgLength),
                    queue.putInhibited ? "inhibited" : "enabled",
                    queue.getInhibited ? "inhibited" : "enabled"});
  }
  std::cout << formatTable(rows);
  return 0;
}

}  // namespace lqm
