/*
 * Runs keldrin status: connects to a queue manager and picks channels from a parameter file, from
 * all channels, or from the names given. It browses each channel's state queue, judges it, and
 * prints a table or JSON lines followed by a summary. Each StatusRow pairs a ChannelStatus with
 * the UTC time it was read. Findings come from judgeChannelState, a not-in-file mark and the
 * connection threshold. The summary counts every row even when only problem rows are shown, and
 * the exit status reports any finding or file error.
 */
#include "status_command.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "base/print_line.h"
#include "channel_selection.h"
#include "exit_status.h"
#include "mq/reason_text.h"
#include "mqi/mqi.h"
#include "parameter_words.h"
#include "state/state_data_words.h"
#include "state_data_fields.h"
#include "text_table.h"
#include "utc_time.h"

namespace {

using Json = nlohmann::ordered_json;

// A channel judged, with where and when it was read.
struct StatusRow {
  ChannelStatus status;
  std::string readAt;
};

// The findings in the order the summary counts them.
constexpr const char* kFindingOrder[] = {"drifted", "missing",     "unreadable", "duplicated",
                                         "broken",  "not-in-file", "at-warn",    "at-max"};

// Joined with commas and no blank, so the findings cell contains no spaces.
std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ",") + word;
  return text;
}

std::string wordOr(const std::optional<std::string>& word, int32_t value) {
  return word.value_or(std::to_string(value));
}

// Cells follow printTable's headings: channel, then connections as existing/max and event state
// from the Volatile message, then findings. The wide form adds queue state, message counts and six
// Bootstrap settings. A missing record shows "-" in each of its cells, so every row has as many
// cells as the heading.
std::vector<std::string> tableRow(const ChannelStatus& status, bool wide) {
  const ChannelState& s = status.state;
  std::vector<std::string> row = {s.channel};
  if (const auto& v = status.volatileData) {
    row.push_back(std::to_string(v->getExistingConnections()) + "/" +
                  std::to_string(v->getMaxConnections()));
    row.push_back(eventStateWord(v->getEventState()));
  } else {
    row.insert(row.end(), 2, "-");
  }
  row.push_back(status.findings.empty() ? "ok" : joined(status.findings));
  if (!wide) return row;

  // Reason 0 means the queue was browsed; an unknown object name means it does not exist, and any
  // other reason that it could not be read.
  const bool browsed = s.reason == 0;
  row.insert(
      row.end(),
      {browsed ? "present" : (s.reason == MQRC_UNKNOWN_OBJECT_NAME ? "missing" : "unreadable"),
       browsed ? std::to_string(s.bootstrapTexts.size()) : "-",
       browsed ? std::to_string(s.volatileTexts.size()) : "-"});
  if (const auto& b = status.bootstrap) {
    // Event flag and trace level show their parameter word when one exists, else the number.
    row.insert(row.end(), {std::to_string(b->getMaxConnections()),
                           std::to_string(b->getMaxNumberOfInUseAttempts()),
                           std::to_string(b->getFrequencyOfPCFChecks()),
                           wordOr(eventFlagParameter(b->getEventFlag()), b->getEventFlag()),
                           std::to_string(b->getWarnThreshold()),
                           wordOr(traceLevelParameter(b->getTraceLevel()), b->getTraceLevel())});
  } else {
    row.insert(row.end(), 6, "-");
  }
  return row;
}

// What the table cannot say: one line per reason behind a finding.
std::vector<std::string> detailLines(const ChannelStatus& status) {
  const ChannelState& s = status.state;
  const std::string prefix = s.channel + ": ";
  std::vector<std::string> lines;
  // A queue that is missing or cannot be browsed gets one line; message counts and read errors are
  // only reported after a browse.
  if (s.reason == MQRC_UNKNOWN_OBJECT_NAME) {
    lines.push_back(prefix + "state queue " + s.queue + " does not exist");
  } else if (s.reason != 0) {
    lines.push_back(prefix + "state queue " + s.queue +
                    " cannot be browsed: " + reasonText(s.reason));
  } else {
    if (s.bootstrapTexts.empty()) lines.push_back(prefix + "no Bootstrap message");
    if (s.bootstrapTexts.size() > 1) {
      lines.push_back(prefix + std::to_string(s.bootstrapTexts.size()) + " Bootstrap messages");
    }
    if (s.volatileTexts.size() > 1) {
      lines.push_back(prefix + std::to_string(s.volatileTexts.size()) + " Volatile messages");
    }
    if (!status.bootstrapError.empty()) {
      lines.push_back(prefix + "Bootstrap message does not read: " + status.bootstrapError);
    }
    if (!status.volatileError.empty()) {
      lines.push_back(prefix + "Volatile message does not read: " + status.volatileError);
    }
  }
  // Each drift shows the queue's value, then the file's, with words for TraceLevel and EventFlag
  // where they exist.
  for (const FieldDrift& drift : status.drift) {
    lines.push_back(prefix + "drift in " + drift.field + ": queue " +
                    fieldValueText(drift.field, drift.queueValue) + ", file " +
                    fieldValueText(drift.field, drift.fileValue));
  }
  // Of the findings, only not-in-file gets a line of its own here.
  for (const std::string& finding : status.findings) {
    if (finding == "not-in-file") {
      lines.push_back(prefix + "held by the queue manager, not in the parameter file");
    }
  }
  return lines;
}

void printTable(const std::vector<StatusRow>& rows, const StatusOptions& options) {
  std::vector<std::vector<std::string>> table;
  // With headers, the wide form appends nine headings to the four default ones.
  if (!options.noHeaders) {
    table.push_back({"CHANNEL", "CONNECTIONS", "STATE", "FINDINGS"});
    if (options.wide) {
      table.back().insert(table.back().end(), {"QUEUE", "BOOTSTRAP", "VOLATILE", "MAXCONN",
                                               "ATTEMPTS", "PCF", "EVENTS", "WARN", "TRACE"});
    }
  }
  for (const StatusRow& row : rows) table.push_back(tableRow(row.status, options.wide));
  for (const std::string& line : alignedLines(table)) printLine(line);
  // Below a blank line only in the wide form: the default one keeps one line
  // per channel on standard output, for whatever reads it.
  bool first = true;
  // In the default form the details go to standard error. In the wide form they follow the table
  // on standard output, after one blank line that is printed only if any detail exists.
  for (const StatusRow& row : rows) {
    for (const std::string& line : detailLines(row.status)) {
      if (!options.wide) {
        std::cerr << line << "\n";
        continue;
      }
      if (first) printLine("");
      first = false;
      printLine(line);
    }
  }
}

// A missing record becomes JSON null. Numbers stay JSON numbers, and the three coded fields also
// get their word under a name ending in "Word".
Json recordJson(const std::optional<KeldrinStateData>& record) {
  if (!record) return nullptr;
  Json object = Json::object();
  for (const StateDataField& field : stateDataFields()) {
    if (field.number) {
      object[field.name] = ((*record).*field.number)();
    } else {
      object[field.name] = ((*record).*field.text)();
    }
  }
  object["EventFlagWord"] = eventFlagWord(record->getEventFlag());
  object["EventStateWord"] = eventStateWord(record->getEventState());
  object["TraceLevelWord"] = traceLevelWord(record->getTraceLevel());
  return object;
}

Json textOrNull(const std::string& text) {
  return text.empty() ? Json(nullptr) : Json(text);
}

// Numeric drifts carry their values as JSON numbers; std::stoll throws std::invalid_argument on
// text that is not a number.
Json typed(const FieldDrift& drift, const std::string& value) {
  return drift.numeric ? Json(std::stoll(value)) : Json(value);
}

// queueExists is true for every reason except an unknown object name, so it is also true for a
// queue that could not be browsed. reasonName is null after a successful browse.
Json statusJson(const std::string& queueManager, const StatusRow& row) {
  const ChannelStatus& status = row.status;
  const ChannelState& s = status.state;
  Json drift = Json::array();
  for (const FieldDrift& d : status.drift) {
    drift.push_back(
        {{"field", d.field}, {"queue", typed(d, d.queueValue)}, {"file", typed(d, d.fileValue)}});
  }
  return Json{{"queueManager", queueManager},
              {"readAt", row.readAt},
              {"channel", s.channel},
              {"queue", s.queue},
              {"queueExists", s.reason != MQRC_UNKNOWN_OBJECT_NAME},
              {"reason", s.reason},
              {"reasonName", s.reason == 0 ? Json(nullptr) : Json(reasonText(s.reason))},
              {"bootstrapCount", s.bootstrapTexts.size()},
              {"volatileCount", s.volatileTexts.size()},
              {"bootstrap", recordJson(status.bootstrap)},
              {"bootstrapError", textOrNull(status.bootstrapError)},
              {"volatile", recordJson(status.volatileData)},
              {"volatileError", textOrNull(status.volatileError)},
              {"comparedWithFile", status.comparedWithFile},
              {"drift", drift},
              {"findings", status.findings},
              {"ok", status.findings.empty()}};
}

// "300 channels: 296 ok, 3 drifted, 1 missing"
std::string summary(const std::vector<StatusRow>& rows) {
  size_t ok = 0;
  for (const StatusRow& row : rows) ok += row.status.findings.empty() ? 1 : 0;
  // A row with two findings counts once under each, so the finding counts can add up to more than
  // the rows that are not ok.
  std::string text = std::to_string(rows.size()) +
                     (rows.size() == 1 ? " channel: " : " channels: ") + std::to_string(ok) + " ok";
  // Findings are counted in kFindingOrder's order; a finding not in that list is left out of the
  // summary.
  for (const std::string_view finding : kFindingOrder) {
    size_t count = 0;
    for (const StatusRow& row : rows) {
      for (const std::string& found : row.status.findings) count += found == finding ? 1 : 0;
    }
    if (count > 0) text += ", " + std::to_string(count) + " " + std::string(finding);
  }
  return text;
}

// kUnknown turns the check off. at-max is added when failOn orders no later than kMax, and at-warn
// only when failOn is exactly kWarn.
void judgeConnections(ChannelStatus& status, ConnectionState failOn) {
  if (failOn == ConnectionState::kUnknown) return;
  const ConnectionState state = connectionState(status);
  if (state == ConnectionState::kMax && failOn <= ConnectionState::kMax) {
    status.findings.push_back("at-max");
  } else if (state == ConnectionState::kWarn && failOn == ConnectionState::kWarn) {
    status.findings.push_back("at-warn");
  }
}

}  // namespace

int runStatus(const StatusOptions& options) {
  QueueManagerConnection connection;
  connection.connectQueueManager(options.queueManager);
  const std::string queueManager = connection.queueManagerName();
  ChannelSelection selection;
  // A parameter file both chooses the channels, with the record each is expected to hold, and adds
  // the channels the queue manager holds that the file lacks.
  if (!options.parameterFile.empty()) {
    selection = channelsOfParameterFile(options.parameterFile, queueManager);
    // An unreadable file stops the run before any queue is browsed, with an exit status of its
    // own.
    if (selection.fileUnreadable) return kExitUnreadable;
    addChannelsNotInFile(selection, connection, options.wait);
  } else if (options.all) {
    selection.channels = allChannels(connection, options.wait);
  } else {
    selection.channels = namedChannels(options.channels);
  }

  std::vector<StatusRow> rows;
  // File errors count as findings even when every channel is fine.
  bool findings = selection.fileErrors;
  for (const SelectedChannel& selected : selection.channels) {
    StatusRow row;
    // Each row gets its own time, taken just before its queue is browsed.
    row.readAt = utcNow();
    row.status =
        judgeChannelState(browseChannelState(connection, selected.channel), selected.expected);
    // Added after judging, so judgeChannelState's own findings come first.
    if (selected.notInFile) row.status.findings.push_back("not-in-file");
    judgeConnections(row.status, options.failOn);
    findings = findings || !row.status.findings.empty();
    rows.push_back(std::move(row));
  }

  std::vector<StatusRow> shown;
  for (const StatusRow& row : rows) {
    // With options.problems only rows with findings are shown; all rows are still judged and
    // counted.
    if (!options.problems || !row.status.findings.empty()) shown.push_back(row);
  }
  if (options.json) {
    // A message's text may hold any bytes; JSON carries only UTF-8.
    for (const StatusRow& row : shown) {
      printLine(statusJson(queueManager, row).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
  } else {
    printTable(shown, options);
  }
  // The summary always goes to standard error and always counts every row, shown or not.
  std::cerr << summary(rows) << "\n";
  connection.disconnectQueueManager();
  // Findings decide the exit status even when the filter showed no row.
  return findings ? kExitFindings : kExitClean;
}
