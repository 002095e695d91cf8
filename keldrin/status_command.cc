#include "status_command.h"

#include <nlohmann/json.hpp>

#include "base/print_line.h"
#include "channel_selection.h"
#include "channel_status.h"
#include "exit_status.h"
#include "mq/reason_text.h"
#include "mqi/mqi.h"
#include "parameter_words.h"
#include "state/state_data_words.h"
#include "state_data_fields.h"
#include "text_table.h"

namespace {

using Json = nlohmann::ordered_json;

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ",") + word;
  return text;
}

std::string wordOr(const std::optional<std::string>& word, int32_t value) {
  return word.value_or(std::to_string(value));
}

std::vector<std::string> tableRow(const ChannelStatus& status) {
  const ChannelState& s = status.state;
  const bool browsed = s.reason == 0;
  std::vector<std::string> row = {
      s.channel,
      browsed ? "present" : (s.reason == MQRC_UNKNOWN_OBJECT_NAME ? "missing" : "unreadable"),
      browsed ? std::to_string(s.bootstrapTexts.size()) : "-",
      browsed ? std::to_string(s.volatileTexts.size()) : "-"};
  if (const auto& b = status.bootstrap) {
    row.insert(row.end(), {std::to_string(b->getMaxConnections()),
                           std::to_string(b->getMaxNumberOfInUseAttempts()),
                           std::to_string(b->getFrequencyOfPCFChecks()),
                           wordOr(eventFlagParameter(b->getEventFlag()), b->getEventFlag()),
                           std::to_string(b->getWarnThreshold()),
                           wordOr(traceLevelParameter(b->getTraceLevel()), b->getTraceLevel())});
  } else {
    row.insert(row.end(), 6, "-");
  }
  if (const auto& v = status.volatileData) {
    row.push_back(std::to_string(v->getExistingConnections()) + "/" +
                  std::to_string(v->getMaxConnections()));
    row.push_back(eventStateWord(v->getEventState()));
  } else {
    row.insert(row.end(), 2, "-");
  }
  row.push_back(status.findings.empty() ? "ok" : joined(status.findings));
  return row;
}

// What the table cannot say: one line per reason behind a finding.
std::vector<std::string> detailLines(const ChannelStatus& status) {
  const ChannelState& s = status.state;
  const std::string prefix = s.channel + ": ";
  std::vector<std::string> lines;
  if (s.reason == MQRC_UNKNOWN_OBJECT_NAME) {
    return {prefix + "state queue " + s.queue + " does not exist"};
  }
  if (s.reason != 0) {
    return {prefix + "state queue " + s.queue + " cannot be browsed: " + reasonText(s.reason)};
  }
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
  for (const FieldDrift& drift : status.drift) {
    lines.push_back(prefix + "drift in " + drift.field + ": queue " + drift.queueValue + ", file " +
                    drift.fileValue);
  }
  return lines;
}

void printTable(const std::vector<ChannelStatus>& statuses) {
  std::vector<std::vector<std::string>> rows = {{"CHANNEL", "QUEUE", "BOOTSTRAP", "VOLATILE",
                                                 "MAXCONN", "ATTEMPTS", "PCF", "EVENTS", "WARN",
                                                 "TRACE", "CONNECTIONS", "STATE", "FINDINGS"}};
  for (const ChannelStatus& status : statuses) rows.push_back(tableRow(status));
  for (const std::string& line : alignedLines(rows)) printLine(line);
  bool first = true;
  for (const ChannelStatus& status : statuses) {
    for (const std::string& line : detailLines(status)) {
      if (first) printLine("");
      first = false;
      printLine(line);
    }
  }
}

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

Json statusJson(const ChannelStatus& status) {
  const ChannelState& s = status.state;
  Json drift = Json::array();
  for (const FieldDrift& d : status.drift) {
    drift.push_back({{"field", d.field}, {"queue", d.queueValue}, {"file", d.fileValue}});
  }
  return Json{{"channel", s.channel},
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

}  // namespace

int runStatus(const StatusOptions& options) {
  QueueManagerConnection connection;
  connection.connectQueueManager(options.queueManager);
  std::vector<SelectedChannel> channels = namedChannels(options.channels);
  if (!options.parameterFile.empty()) {
    auto selected = channelsOfParameterFile(options.parameterFile, connection.queueManagerName());
    if (!selected) return kExitFindings;
    channels = std::move(*selected);
  }

  std::vector<ChannelStatus> statuses;
  bool findings = false;
  for (const SelectedChannel& selected : channels) {
    statuses.push_back(
        judgeChannelState(browseChannelState(connection, selected.channel), selected.expected));
    findings = findings || !statuses.back().findings.empty();
  }

  if (options.json) {
    // A message's text may hold any bytes; JSON carries only UTF-8.
    for (const ChannelStatus& status : statuses) {
      printLine(statusJson(status).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
  } else {
    printTable(statuses);
  }
  connection.disconnectQueueManager();
  return findings ? kExitFindings : kExitClean;
}
