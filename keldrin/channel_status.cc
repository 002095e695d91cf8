/*
 * Turns a browsed ChannelState into a ChannelStatus. It reads the first Bootstrap and Volatile
 * message, collects finding words, and for a channel of a file compares each field with the
 * expected Bootstrap text. Fields are compared as the text that stateDataFields gives for each
 * one. connectionState reads the Volatile record that judgeChannelState parsed, so judging comes
 * first.
 */
#include "channel_status.h"

#include "mqi/mqi.h"
#include "state/state_data_codes.h"
#include "state/state_data_text.h"
#include "state_data_fields.h"

namespace {

// The first of `texts` read into `record`, or the reader's error.
void readFirst(const std::vector<std::string>& texts, std::optional<KeldrinStateData>& record,
               std::string& error) {
  // With no message both the record and the error stay empty, which lets the caller tell a missing
  // message from a broken one.
  if (texts.empty()) return;
  KeldrinStateData read;
  // The record is set only when the reader returns 0; otherwise `error` keeps its text.
  if (parseStateDataWithoutTrace(read, texts.front().data(), texts.front().size(), error) == 0)
    record = read;
}

std::vector<FieldDrift> driftBetween(const KeldrinStateData& queue, const KeldrinStateData& file) {
  std::vector<FieldDrift> drift;
  for (const StateDataField& field : stateDataFields()) {
    const std::string queueValue = field.valueText(queue);
    const std::string fileValue = field.valueText(file);
    // numeric is true when the field has a number member.
    if (queueValue != fileValue)
      drift.push_back({field.name, queueValue, fileValue, field.number != nullptr});
  }
  return drift;
}

}  // namespace

ChannelStatus judgeChannelState(ChannelState state, const std::optional<std::string>& expected) {
  ChannelStatus status;
  status.state = std::move(state);
  const ChannelState& s = status.state;
  // A missing queue ends the judging with "missing" alone, since there is nothing to read.
  if (s.reason == MQRC_UNKNOWN_OBJECT_NAME) {
    status.findings.push_back("missing");
    return status;
  }
  if (s.reason != 0) {
    status.findings.push_back("unreadable");
    return status;
  }
  readFirst(s.bootstrapTexts, status.bootstrap, status.bootstrapError);
  readFirst(s.volatileTexts, status.volatileData, status.volatileError);
  // Findings add up: a queue with no Bootstrap and two Volatile messages gives "missing" and
  // "duplicated".
  if (s.bootstrapTexts.empty()) status.findings.push_back("missing");
  if (s.bootstrapTexts.size() > 1 || s.volatileTexts.size() > 1) {
    status.findings.push_back("duplicated");
  }
  if (!status.bootstrapError.empty() || !status.volatileError.empty()) {
    status.findings.push_back("broken");
  }
  // Drift needs an expected text and a Bootstrap message that read; an absent or broken one is
  // never compared.
  if (expected && status.bootstrap) {
    status.comparedWithFile = true;
    KeldrinStateData file;
    std::string error;
    parseStateDataWithoutTrace(file, expected->data(), expected->size(), error);
    status.drift = driftBetween(*status.bootstrap, file);
    if (!status.drift.empty()) status.findings.push_back("drifted");
  }
  return status;
}

ConnectionState connectionState(const ChannelStatus& status) {
  if (!status.volatileData) return ConnectionState::kUnknown;
  const KeldrinStateData& v = *status.volatileData;
  // Maximum is tested before warning, so with 10 connections, a maximum of 10 and a warning level
  // of 8 the result is kMax; with 8 connections it is kWarn.
  if (v.getEventState() == kEventStateMax || v.getExistingConnections() >= v.getMaxConnections()) {
    return ConnectionState::kMax;
  }
  if (v.getEventState() == kEventStateWarn ||
      (v.getWarnThreshold() > 0 && v.getExistingConnections() >= v.getWarnThreshold())) {
    return ConnectionState::kWarn;
  }
  return ConnectionState::kOk;
}
