#include "channel_export.h"

#include <optional>
#include <utility>
#include <vector>

#include "base/ascii.h"
#include "base/x_argument_parser.h"
#include "load/channel_problems.h"
#include "load/channel_settings.h"
#include "load/parameter_file.h"
#include "parameter_words.h"
#include "state/state_data_codes.h"
#include "state/state_data_text.h"
#include "state_data_fields.h"

namespace {

constexpr const char* kIndent = "   ";
// Where the values start, so that they line up.
constexpr size_t kValueColumn = 22;

// The value as the parameter file writes it: quoted when it is empty or holds
// blanks. Nothing when no spelling reads back as the value: a quote, a
// white-space character other than the blank, the keyword, the block-wrapping
// character, or blanks at its ends (a load trims them).
std::optional<std::string> spelled(const std::string& value) {
  if (value.find_first_of("\"\x01\t\n\r\v\f") != std::string::npos) return std::nullopt;
  if (value.find(kChannelParametersKeyword) != std::string::npos) return std::nullopt;
  if (value.empty()) return "\"\"";
  if (isWhiteSpace(value.front()) || isWhiteSpace(value.back())) return std::nullopt;
  if (value.find(' ') != std::string::npos) return "\"" + value + "\"";
  return value;
}

// Any problem the load's reading reports.
class FirstProblem : public ChannelProblems {
 public:
  void error(const X_Exception& error, const ProblemPlace&) override {
    if (text.empty()) text = error.text();
  }
  void warning(const std::string&, const ProblemPlace&) override {}
  void refused(const std::string&, const ProblemPlace&) override {}
  std::string text;
};

// " Field value (a load puts value)" for each field where they differ; the
// texts can differ with every field alike ("+5" is 5).
std::string differences(const KeldrinStateData& message, const KeldrinStateData& loaded) {
  std::string text;
  for (const StateDataField& field : stateDataFields()) {
    const std::string value = field.valueText(message);
    const std::string put = field.valueText(loaded);
    if (value != put) {
      text += " " + std::string(field.name) + " " + value + " (a load puts " + put + ")";
    }
  }
  return text.empty() ? " its text differs from the one a load writes" : text;
}

// Appends a line per parameter whose value differs from its default; the
// problem when a value has no spelling, else empty.
std::string parameterLines(const std::string& channel, const KeldrinStateData& record,
                           const std::string& queueManagerName, std::vector<std::string>& lines) {
  const std::optional<std::string> trace = traceLevelParameter(record.getTraceLevel());
  if (!trace) {
    return "no parameter file can give TraceLevel the value " +
           std::to_string(record.getTraceLevel());
  }
  const std::optional<std::string> events = eventFlagParameter(record.getEventFlag());
  if (!events) {
    return "no parameter file can give EventFlag the value " +
           std::to_string(record.getEventFlag());
  }

  std::vector<std::pair<const char*, std::string>> parameters = {
      {"ServerConnChannel", channel},
      {"MaxConnections", std::to_string(record.getMaxConnections())}};
  const auto addUnless = [&](bool isDefault, const char* name, const std::string& value) {
    if (!isDefault) parameters.emplace_back(name, value);
  };
  const bool eventsOff = record.getEventFlag() == kEventsOff;
  addUnless(record.getMaxNumberOfInUseAttempts() == kDefaultMaxInUseAttempts, "MaxInUseAttempts",
            std::to_string(record.getMaxNumberOfInUseAttempts()));
  addUnless(record.getFrequencyOfPCFChecks() == kDefaultPcfCheckRatio, "PcfCheckRatio",
            std::to_string(record.getFrequencyOfPCFChecks()));
  addUnless(record.getTraceLevel() == kTraceNone, "TraceLevel", *trace);
  addUnless(eventsOff, "EventFlag", *events);
  addUnless(record.getEventFlag() != kEventsToQueue || record.getEventQueue() == kDefaultEventQueue,
            "EventQueue", record.getEventQueue());
  addUnless(eventsOff || record.getWarnThreshold() == 0, "WarnThreshold",
            std::to_string(record.getWarnThreshold()));
  addUnless(record.getLogFileDirectory() == kDefaultLogFileDirectory, "LogFileDirectory",
            record.getLogFileDirectory());
  addUnless(record.getLogFileName() == defaultLogFileName(queueManagerName, channel), "LogFileName",
            record.getLogFileName());

  for (const auto& [name, value] : parameters) {
    const std::optional<std::string> text = spelled(value);
    if (!text) return std::string("no parameter file can give ") + name + " the value " + value;
    std::string line = std::string(kIndent) + name;
    line.append(line.size() < kValueColumn ? kValueColumn - line.size() : 1, ' ');
    lines.push_back(line + *text);
  }
  return std::string();
}

}  // namespace

ChannelExport exportChannel(const std::string& channel, const std::string& bootstrapText,
                            const std::string& queueManagerName) {
  ChannelExport result;
  result.channel = channel;
  KeldrinStateData record;
  std::string error;
  if (parseStateDataWithoutTrace(record, bootstrapText.data(), bootstrapText.size(), error) != 0) {
    result.problem = "the Bootstrap message does not read: " + error;
    return result;
  }
  std::vector<std::string> lines = {kChannelParametersKeyword};
  result.problem = parameterLines(channel, record, queueManagerName, lines);
  if (!result.problem.empty()) return result;

  // The lines count only when the load's own reading of them puts this very
  // message; settings that no load writes (counters, a stray event queue)
  // are found here. The definition's text is what follows the keyword.
  std::string block;
  for (size_t i = 1; i < lines.size(); ++i) block += " " + lines[i];
  X_ArgumentParser definition = parameterParser();
  readChannelDefinitionText(definition, block);
  FirstProblem problem;
  std::string readChannel;
  KeldrinStateData loaded;
  readChannelSettings(definition, queueManagerName, readChannel, loaded, problem);
  if (!problem.text.empty()) {
    result.problem = "a load would refuse it: " + problem.text;
  } else if (const std::string put = loaded.format(); put != bootstrapText) {
    KeldrinStateData putRecord;
    parseStateDataWithoutTrace(putRecord, put.data(), put.size(), error);
    result.problem = "no load puts this Bootstrap message:" + differences(record, putRecord);
  } else {
    result.lines = std::move(lines);
  }
  return result;
}
