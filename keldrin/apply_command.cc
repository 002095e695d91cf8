#include "apply_command.h"

#include "base/print_line.h"
#include "base/x_argument_parser.h"
#include "base/x_exception.h"
#include "exit_status.h"
#include "load/load_run.h"
#include "load/parameter_file.h"
#include "mq/state_queue.h"
#include "mq/state_queue_identity.h"
#include "state/keldrin_state_data.h"

namespace {

// Loads channels one at a time as the load does: the same objects, steps,
// unit of work per channel and retries of a queue in use.
class ChannelLoader {
 public:
  explicit ChannelLoader(QueueManagerConnection& connection)
      : connection_(connection),
        stateQueue_(connection, kStateQueueModelName),
        definition_(parameterParser()),
        queueManagerName_(connection.queueManagerName()) {}

  // The failure's text, or empty when the channel is loaded.
  std::string load(const CheckedDefinition& channel) {
    try {
      const SilencedLines quiet;
      // Without -s: the load clears the whole state queue.
      loadChannelDefinition(definition_, channel.text, stateQueue_, record_, queueManagerName_,
                            true);
      return std::string();
    } catch (const X_Exception& failure) {
      // Whatever the failed channel's unit of work holds never takes effect.
      static_cast<void>(connection_.backout());
      return failure.text();
    }
  }

 private:
  QueueManagerConnection& connection_;
  StateQueue stateQueue_;
  KeldrinStateData record_;
  X_ArgumentParser definition_;
  std::string queueManagerName_;
};

bool toLoad(const ChannelPlan& plan, bool all) {
  if (plan.action == PlanAction::kNotInFile) return false;
  return all || plan.action != PlanAction::kUnchanged;
}

}  // namespace

int runApply(const ApplyOptions& options) {
  QueueManagerConnection connection;
  const std::optional<FilePlan> planned = planParameterFile(options.plan, connection);
  if (!planned) return kExitFindings;
  ChannelLoader loader(connection);

  size_t loaded = 0;
  size_t unchanged = 0;
  size_t failed = 0;
  size_t notTried = 0;
  for (const ChannelPlan& plan : planned->plans) {
    if (plan.action == PlanAction::kNotInFile) {
      printLine(planLine(planActionWord(plan.action), plan.channel,
                         plan.note.empty() ? "left as it is" : plan.note + "; left as it is"));
      continue;
    }
    if (!toLoad(plan, options.all)) {
      ++unchanged;
      continue;
    }
    if (failed > 0 && !options.keepGoing) {
      ++notTried;
      continue;
    }
    const std::string failure = loader.load(*plan.definition);
    if (failure.empty()) {
      ++loaded;
      printLine(planLine("loaded", plan.channel, planActionWord(plan.action)));
    } else {
      ++failed;
      printLine(planLine("failed", plan.channel,
                         options.plan.parameterFile + ":" + std::to_string(plan.definition->line) +
                             ": " + failure));
    }
    // Each channel's line as soon as it is done: a long apply shows how far
    // it has come.
    flushOutput();
  }
  if (notTried > 0) {
    printLine("stopped at the first failure: " + std::to_string(notTried) +
              " channels not tried (--keep-going goes on)");
  }
  printLine(std::to_string(loaded) + " loaded, " + std::to_string(unchanged) + " unchanged, " +
            std::to_string(failed) + " failed");
  connection.disconnectQueueManager();
  return failed > 0 ? kExitFindings : kExitClean;
}
