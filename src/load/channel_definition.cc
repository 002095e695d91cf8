#include "load/channel_definition.h"

#include <optional>

#include "base/decimal_number.h"
#include "base/print_line.h"
#include "base/x_exception.h"
#include "mq/correlation_id.h"

namespace {

constexpr int32_t kDefaultMaxInUseAttempts = 20;
constexpr int32_t kDefaultPcfCheckRatio = 1;
constexpr const char* kDefaultLogFileDirectory = "c:";
constexpr const char* kDefaultEventQueue = "KELDRIN.EVENT.QUEUE";

constexpr int32_t kTraceNone = 0;
constexpr int32_t kTraceInfo = 1;
constexpr int32_t kTraceDebug = 3;
constexpr int32_t kEventsOff = 0;
constexpr int32_t kEventsOn = 1;
constexpr int32_t kEventsToQueue = 3;

[[noreturn]] void fail(const std::string& text) {
  throw X_Exception(8, 0, text);
}

std::string lowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// A parameter's number: not empty, then what parseDecimalNumber accepts.
std::optional<int32_t> number(const std::string& value) {
  if (value.empty()) return std::nullopt;
  return parseDecimalNumber(value);
}

// A parameter of this ChannelDefinition, when present.
std::optional<std::string> parameter(X_ArgumentParser& definition, const char* name) {
  std::string value;
  if (definition.getValue(name, value) == 0) return std::nullopt;
  return value;
}

void readChannelName(X_ArgumentParser& definition, StateQueue& stateQueue) {
  const std::optional<std::string> channel = parameter(definition, "ServerConnChannel");
  if (!channel || channel->empty()) fail("Error - No ServerConnection channel value was specified");
  stateQueue.setChannelName(*channel);
  stateQueue.setQueueName("KELDRIN." + *channel);
  const std::string bootstrap = correlationIdText(kBootstrapLetter, *channel);
  const std::string volatileId = correlationIdText(kVolatileLetter, *channel);
  stateQueue.setBootstrapCorrelId(bootstrap.data(), bootstrap.size());
  stateQueue.setVolatileCorrelId(volatileId.data(), volatileId.size());
}

void readTraceLevel(X_ArgumentParser& definition, KeldrinStateData& record) {
  const std::optional<std::string> value = parameter(definition, "TraceLevel");
  if (!value) return;
  const std::string level = lowerCase(*value);
  if (level == "debug") {
    record.setTraceLevel(kTraceDebug);
  } else if (level == "info") {
    record.setTraceLevel(kTraceInfo);
  } else if (level == "no") {
    record.setTraceLevel(kTraceNone);
  } else {
    fail("Error - Trace level parameter is invalid: " + *value);
  }
}

void readMaxConnections(X_ArgumentParser& definition, KeldrinStateData& record) {
  const std::optional<std::string> value = parameter(definition, "MaxConnections");
  if (!value) fail("Error - No MaxNumberOfConnections value was specified");
  const std::optional<int32_t> count = number(*value);
  if (!count) fail("Error - Max number of connections parameter is not numeric: " + *value);
  record.setMaxConnections(*count);
  if (*count < 1) fail("Error - Max number of connections is zero. ");
}

void readMaxInUseAttempts(X_ArgumentParser& definition, KeldrinStateData& record) {
  const std::optional<std::string> value = parameter(definition, "MaxInUseAttempts");
  if (!value) {
    record.setMaxNumberOfInUseAttempts(kDefaultMaxInUseAttempts);
    return;
  }
  const std::optional<int32_t> attempts = number(*value);
  if (!attempts) {
    fail("Error - Max number of in use attempts parameter is not numeric: " + *value);
  }
  record.setMaxNumberOfInUseAttempts(*attempts);
  if (*attempts < 1) fail("Error - Max number of in use attempts parameter is zero. ");
}

void readPcfCheckRatio(X_ArgumentParser& definition, KeldrinStateData& record) {
  const std::optional<std::string> value = parameter(definition, "PcfCheckRatio");
  if (!value) {
    record.setFrequencyOfPCFChecks(kDefaultPcfCheckRatio);
    return;
  }
  const std::optional<int32_t> ratio = number(*value);
  if (!ratio) fail("Error - Frequency of PCF checks is not numeric: " + *value);
  record.setFrequencyOfPCFChecks(*ratio);
}

void readEvents(X_ArgumentParser& definition, KeldrinStateData& record) {
  const std::optional<std::string> flag = parameter(definition, "EventFlag");
  const std::string word = flag ? lowerCase(*flag) : std::string();
  if (word == "yes") {
    record.setEventFlag(kEventsOn);
  } else if (word == "mq") {
    record.setEventFlag(kEventsToQueue);
    record.setEventQueue(parameter(definition, "EventQueue").value_or(kDefaultEventQueue));
  }

  if (record.getEventFlag() == kEventsOff) {
    record.setWarnThreshold(0);
    return;
  }
  const std::optional<std::string> value = parameter(definition, "WarnThreshold");
  if (!value) return;
  const std::optional<int32_t> threshold = number(*value);
  if (!threshold) fail("Error - Event warn level is not numeric");
  record.setWarnThreshold(*threshold);
  if (*threshold >= record.getMaxConnections() || *threshold < 1) {
    fail("Error - Event warn level must be less than max connections and greater than zero");
  }
}

void printSummary(const StateQueue& stateQueue, const KeldrinStateData& record) {
  printLine("SvrConn channel name is " + stateQueue.getChannelName());
  printLine("Queue name is " + stateQueue.getQueueName());
  printLine("Max Number of Connections is " + std::to_string(record.getMaxConnections()));
  printLine("Max Number of In Use Attempts is " +
            std::to_string(record.getMaxNumberOfInUseAttempts()));
  printLine("Frequency of PCF checks is " + std::to_string(record.getFrequencyOfPCFChecks()));
  printLine("LogFile Directory is " + record.getLogFileDirectory());
  printLine("LogFile Name is " + record.getLogFileName());
  switch (record.getTraceLevel()) {
    case kTraceInfo:
      printLine("TraceLevel is info");
      break;
    case kTraceDebug:
      printLine("TraceLevel is debug");
      break;
    default:
      printLine("Trace logging is inactive");
      break;
  }
  if (record.getEventFlag() == kEventsOff) return;
  printLine("Event reporting is active");
  if (record.getEventFlag() == kEventsToQueue) {
    printLine("Event reporting to event queue is active.");
    printLine("Event Queue is " + record.getEventQueue());
  } else {
    printLine("Event reporting to event queue is inactive");
  }
}

}  // namespace

void readChannelDefinition(X_ArgumentParser& definition, StateQueue& stateQueue,
                           KeldrinStateData& record, const std::string& queueManagerName) {
  readChannelName(definition, stateQueue);
  const std::string& channel = stateQueue.getChannelName();
  record.setLogFileName(parameter(definition, "LogFileName")
                            .value_or("KELDRIN." + queueManagerName + "." + channel + ".LOG"));
  record.setLogFileDirectory(
      parameter(definition, "LogFileDirectory").value_or(kDefaultLogFileDirectory));
  readTraceLevel(definition, record);
  readMaxConnections(definition, record);
  readMaxInUseAttempts(definition, record);
  readPcfCheckRatio(definition, record);
  record.setEventState(0);
  readEvents(definition, record);
  printSummary(stateQueue, record);
}
