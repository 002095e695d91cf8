/*
 * Runs keldrin plan: checks the parameter file, connects to the queue manager and prints what a
 * load would change, channel by channel. Output is either aligned text or one JSON object per
 * line. planParameterFile does the checking and planning, and runPlan prints each ChannelPlan and
 * counts them by action. planLine lays out the columns. File errors go to standard error and end
 * the run before any plan is made.
 */
#include "plan_command.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "base/print_line.h"
#include "exit_status.h"
#include "loaded_channels.h"
#include "parameter_words.h"

namespace {

using Json = nlohmann::ordered_json;

// The word column is padded to 13 characters and the channel column to 22; a longer value gets a
// single blank after it.
constexpr size_t kWordWidth = 13;
constexpr size_t kChannelWidth = 22;

// Returns whether there were errors, and prints only those; warnings are left out.
bool printErrors(const std::string& fileName, const ParameterFileCheck& check) {
  if (check.errorCount() == 0) return false;
  for (const Diagnostic& diagnostic : check.diagnostics) {
    if (diagnostic.error) std::cerr << formatDiagnostic(fileName, diagnostic) << "\n";
  }
  return true;
}

// Each change reads "field queue -> file", joined by commas, with the note after a semicolon.
// TraceLevel and EventFlag show their words where one exists.
std::string detail(const ChannelPlan& plan) {
  std::string text;
  for (const FieldDrift& change : plan.changes) {
    text += (text.empty() ? "" : ", ") + change.field + " " +
            fieldValueText(change.field, change.queueValue) + " -> " +
            fieldValueText(change.field, change.fileValue);
  }
  if (!plan.note.empty()) text += (text.empty() ? "" : "; ") + plan.note;
  return text;
}

Json typed(const FieldDrift& drift, const std::string& value) {
  // Numeric drifts carry their values as JSON numbers; std::stoll throws std::invalid_argument on
  // text that is not a number.
  return drift.numeric ? Json(std::stoll(value)) : Json(value);
}

Json planJson(const std::string& queueManager, const std::string& fileName,
              const ChannelPlan& plan) {
  Json changes = Json::array();
  for (const FieldDrift& change : plan.changes) {
    changes.push_back({{"field", change.field},
                       {"queue", typed(change, change.queueValue)},
                       {"file", typed(change, change.fileValue)}});
  }
  // File and line are null when the plan has no definition from the file; the note is null when
  // empty.
  return Json{{"queueManager", queueManager},
              {"channel", plan.channel},
              {"action", planActionWord(plan.action)},
              {"file", plan.definition ? Json(fileName) : Json(nullptr)},
              {"line", plan.definition ? Json(plan.definition->line) : Json(nullptr)},
              {"changes", changes},
              {"note", plan.note.empty() ? Json(nullptr) : Json(plan.note)}};
}

}  // namespace

std::optional<FilePlan> planParameterFile(const PlanOptions& options,
                                          QueueManagerConnection& connection) {
  // The default log file names hold the queue manager's name, which only
  // the connection tells; the file is read once before and once after.
  if (printErrors(options.parameterFile, checkParameterFile(options.parameterFile, ""))) {
    return std::nullopt;
  }
  // Connects only after the first check passed, so a file with errors never needs a queue manager.
  connection.connectQueueManager(options.queueManager);
  FilePlan result;
  // The second read uses the real name, so the lengths of the default log file names are checked
  // as the load would check them.
  result.file = checkParameterFile(options.parameterFile, connection.queueManagerName());
  if (printErrors(options.parameterFile, result.file)) return std::nullopt;
  // The plan compares the file's definitions with the channels the queue manager holds, waiting up
  // to options.wait for that list.
  result.plans = planChannels(connection, result.file, loadedChannels(connection, options.wait));
  return result;
}

std::string planLine(const std::string& word, const std::string& channel,
                     const std::string& detail) {
  std::string line = word;
  // Pads the word to 13 columns, or adds one blank if it is already that long: "new" is followed
  // by 10 blanks.
  line.append(line.size() < kWordWidth ? kWordWidth - line.size() : 1, ' ');
  line += channel;
  // Without detail the line ends at the channel, with no trailing blanks.
  if (detail.empty()) return line;
  line.append(channel.size() < kChannelWidth ? kChannelWidth - channel.size() : 1, ' ');
  return line + detail;
}

int runPlan(const PlanOptions& options) {
  QueueManagerConnection connection;
  const std::optional<FilePlan> planned = planParameterFile(options, connection);
  if (!planned) return kExitFindings;
  const std::string queueManager = connection.queueManagerName();
  // Indexed by the action's value; the summary reads indices 0 to 3 as new, changed, unchanged and
  // not in file.
  size_t counts[4] = {};
  for (const ChannelPlan& plan : planned->plans) {
    ++counts[static_cast<size_t>(plan.action)];
    if (options.json) {
      // A message's text may hold any bytes; JSON carries only UTF-8.
      printLine(planJson(queueManager, options.parameterFile, plan)
                    .dump(-1, ' ', false, Json::error_handler_t::replace));
    } else {
      // Text mode: one aligned line per channel, with its changes and note as the detail.
      printLine(planLine(planActionWord(plan.action), plan.channel, detail(plan)));
    }
  }
  const std::string summary = "plan for " + queueManager + ": " + std::to_string(counts[0]) +
                              " new, " + std::to_string(counts[1]) + " changed, " +
                              std::to_string(counts[2]) + " unchanged, " +
                              std::to_string(counts[3]) + " not in file";
  // In JSON mode the summary goes to standard error, so standard output holds only JSON lines.
  if (options.json) {
    std::cerr << summary << "\n";
  } else {
    printLine(summary);
  }
  connection.disconnectQueueManager();
  // Clean even when the plan has changes; only file errors lead to kExitFindings.
  return kExitClean;
}
