/*
 * Plans what a load would do to each channel. planChannels keeps one definition per channel,
 * taking the later definition at the first one's place. It judges each by browsing the channel's
 * state queue and comparing its Bootstrap message with the text the definition formats. Loaded
 * channels missing from the file are then added as kNotInFile. Each plan points into the
 * ParameterFileCheck, which must outlive the plans.
 */
#include "channel_plan.h"

#include <algorithm>
#include <map>

#include "channel_state.h"
#include "mq/reason_text.h"
#include "mqi/mqi.h"

namespace {

ChannelPlan planFileChannel(QueueManagerConnection& connection,
                            const CheckedDefinition& definition) {
  ChannelPlan plan;
  plan.channel = definition.channel;
  plan.definition = &definition;
  const std::string expected = definition.record.format();
  const ChannelStatus status =
      judgeChannelState(browseChannelState(connection, definition.channel), expected);
  const ChannelState& s = status.state;
  // A missing state queue returns before the action is set, keeping ChannelPlan's default action.
  if (s.reason == MQRC_UNKNOWN_OBJECT_NAME) {
    plan.note = "no state queue";
    return plan;
  }
  plan.action = PlanAction::kChanged;
  if (s.reason != 0) {
    plan.note = "state queue cannot be browsed: " + reasonText(s.reason);
    return plan;
  }
  if (s.bootstrapTexts.empty()) {
    plan.action = PlanAction::kNew;
    plan.note = "no Bootstrap message";
    return plan;
  }
  // Several messages, or an unreadable message, stay kChanged. Only an identical text gives
  // kUnchanged, and the note is set only when the drift names no field.
  plan.changes = status.drift;
  if (s.bootstrapTexts.size() > 1) {
    plan.note = std::to_string(s.bootstrapTexts.size()) + " Bootstrap messages";
  } else if (!status.bootstrapError.empty()) {
    plan.note = "Bootstrap message does not read: " + status.bootstrapError;
  } else if (s.bootstrapTexts.front() == expected) {
    plan.action = PlanAction::kUnchanged;
  } else if (plan.changes.empty()) {
    plan.note = "its text differs from the one a load writes";
  }
  return plan;
}

// The note is set only when the browse fails or no Bootstrap message is found.
ChannelPlan planLoadedChannel(QueueManagerConnection& connection, const std::string& channel) {
  ChannelPlan plan;
  plan.channel = channel;
  plan.action = PlanAction::kNotInFile;
  const ChannelState state = browseChannelState(connection, channel);
  if (state.reason != 0) {
    plan.note = "state queue cannot be browsed: " + reasonText(state.reason);
  } else if (state.bootstrapTexts.empty()) {
    plan.note = "no Bootstrap message";
  }
  return plan;
}

}  // namespace

const char* planActionWord(PlanAction action) {
  switch (action) {
    case PlanAction::kNew:
      return "new";
    case PlanAction::kChanged:
      return "changed";
    case PlanAction::kUnchanged:
      return "unchanged";
    case PlanAction::kNotInFile:
      return "not in file";
  }
  // Reached only for a value outside the four enumerators.
  return "";
}

std::vector<ChannelPlan> planChannels(QueueManagerConnection& connection,
                                      const ParameterFileCheck& file,
                                      const std::vector<std::string>& loaded) {
  // A channel defined twice ends as its later definition left it, at the
  // place of its first.
  std::vector<const CheckedDefinition*> definitions;
  std::map<std::string, size_t> positions;
  for (const CheckedDefinition& definition : file.definitions) {
    // emplace never overwrites, so the first index stays: A, B, A' gives definitions [A', B].
    const auto [position, first] = positions.emplace(definition.channel, definitions.size());
    if (first) {
      definitions.push_back(&definition);
    } else {
      definitions[position->second] = &definition;
    }
  }
  std::vector<ChannelPlan> plans;
  for (const CheckedDefinition* definition : definitions) {
    plans.push_back(planFileChannel(connection, *definition));
  }
  // Channels are added in the order of loaded; a name listed twice there is planned twice.
  for (const std::string& channel : loaded) {
    if (!positions.contains(channel)) plans.push_back(planLoadedChannel(connection, channel));
  }
  return plans;
}
