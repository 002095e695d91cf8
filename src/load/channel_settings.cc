/*
 * Turns the name/value pairs of one ChannelDefinition into the channel name and a state-data
 * record, one parameter group at a time in a fixed order. readChannelSettings builds a
 * SettingsReader over the parser and the problem sink, then calls one read function per group.
 * Each function fetches values through the reader and reports failures, warnings and refusals
 * through it, so one bad parameter does not stop the others from being read. The order matters:
 * the default log file name needs the channel name, and the warn threshold is checked against the
 * maximum connections only when readMaxConnections reported that maximum valid.
 */
#include "load/channel_settings.h"

#include <optional>
#include <vector>

#include "base/ascii.h"
#include "base/decimal_number.h"
#include "load/queue_name_rule.h"
#include "mq/state_queue_identity.h"
#include "state/state_data_codes.h"

namespace {

// The platform's longest channel name.
constexpr size_t kMaxChannelNameLength = 20;

// A parameter's number: not empty, then what parseDecimalNumber accepts.
std::optional<int32_t> number(const std::string& value) {
  // An empty value counts as not numeric whatever parseDecimalNumber would return for it, so
  // "MaxConnections=" is reported as not numeric.
  if (value.empty()) return std::nullopt;
  return parseDecimalNumber(value);
}

// The parameters of one ChannelDefinition, each problem reported where it is
// found.
class SettingsReader {
 public:
  // Holds references only, so the parser and the problem sink must outlive the reader; here it
  // lives for one readChannelSettings call.
  SettingsReader(X_ArgumentParser& definition, ChannelProblems& problems)
      : definition_(definition), problems_(problems) {}

  // The parameter's value, when present. A name given twice is the error
  // getValue raises; the reading then goes on with its first value.
  std::optional<std::string> parameter(const char* name) {
    std::vector<std::string> values;
    // The returned count is taken as the number of times the name occurs, and zero as the
    // parameter being absent.
    const int32_t count = definition_.getValues(name, values);
    if (count == 0) return std::nullopt;
    // A duplicate is recorded as an error but does not end the read: the first value is still
    // returned, so the later checks run on it.
    if (count != 1) problems_.error(X_ArgumentParser::countError(name, count, 1), {name, true});
    // If a positive count comes with no value filled in, the parameter reads as present but empty.
    return values.empty() ? std::string() : values.front();
  }

  void fail(const char* parameter, const std::string& text) {
    problems_.error(checkFailure(text), {parameter});
  }

  void warn(const char* parameter, const std::string& text) {
    problems_.warning(text, {parameter});
  }

  // Runs one of the record's length-checked setters; true when it stored.
  template <typename Setter>
  bool store(const char* parameter, Setter&& setter) {
    // A setter that throws X_Exception is reported against `parameter` and yields false; an
    // exception of any other type is not caught here and leaves readChannelSettings.
    try {
      setter();
      return true;
    } catch (const X_Exception& rejected) {
      problems_.error(rejected, {parameter});
      return false;
    }
  }

  // A queue name that the load stores but that the queue manager would
  // refuse: the exit's own queue, or one that the load itself opens.
  void checkQueueName(const char* parameter, const std::string& what, const std::string& name,
                      bool loadOpensIt) {
    // Nothing is reported for a valid name, because queueNameFault returns nothing then.
    if (const std::optional<std::string> fault = queueNameFault(name)) {
      const std::string text = what + " " + name + " is not a valid queue name: " + *fault;
      // A queue the load opens goes to problems_.refused; one it only stores in the record draws a
      // warning.
      if (loadOpensIt) {
        problems_.refused(text, {parameter});
      } else {
        warn(parameter, text);
      }
    }
  }

 private:
  X_ArgumentParser& definition_;
  ChannelProblems& problems_;
};

void readChannelName(SettingsReader& reader, std::string& channelName) {
  const std::optional<std::string> channel = reader.parameter("ServerConnChannel");
  // An absent parameter and an empty value are both errors, and channelName then keeps whatever
  // the caller passed in.
  if (!channel || channel->empty()) {
    reader.fail("ServerConnChannel", "Error - No ServerConnection channel value was specified");
    return;
  }
  channelName = *channel;
  // A name over 20 characters only draws a warning and is still used below; a 25-character name,
  // for example, gives "... is 25 characters long: no channel has a name longer than 20".
  if (channelName.size() > kMaxChannelNameLength) {
    reader.warn("ServerConnChannel", "ServerConnChannel " + channelName + " is " +
                                         std::to_string(channelName.size()) +
                                         " characters long: no channel has a name longer than " +
                                         std::to_string(kMaxChannelNameLength));
  }
  // stateQueueIdentity derives the state queue's name from the channel name, so a channel name can
  // yield an invalid queue name, and that one is refused because the load opens it.
  reader.checkQueueName("ServerConnChannel", "State queue",
                        stateQueueIdentity(channelName).queueName, true);
}

void readLogFile(SettingsReader& reader, const std::string& queueManagerName,
                 const std::string& channelName, KeldrinStateData& record) {
  const std::optional<std::string> name = reader.parameter("LogFileName");
  // The default name is made of the channel's, so that is where its faults
  // lie, and a comma is one the user wrote in the channel name.
  if (!name && channelName.find(',') != std::string::npos) {
    reader.fail("ServerConnChannel",
                "Error - ServerConnChannel value must not contain a comma: " + channelName);
  } else {
    // Without LogFileName, the default built from the queue manager and channel names is stored,
    // and a setter rejection is blamed on ServerConnChannel because the channel name went into
    // that value.
    reader.store(name ? "LogFileName" : "ServerConnChannel", [&] {
      record.setLogFileName(name.value_or(defaultLogFileName(queueManagerName, channelName)));
    });
  }
  const std::optional<std::string> directory = reader.parameter("LogFileDirectory");
  // The directory is read and stored even when the log file name failed.
  reader.store("LogFileDirectory",
               [&] { record.setLogFileDirectory(directory.value_or(kDefaultLogFileDirectory)); });
}

void readTraceLevel(SettingsReader& reader, KeldrinStateData& record) {
  const std::optional<std::string> value = reader.parameter("TraceLevel");
  if (!value) return;
  // Case is folded, so Debug, INFO and No are all accepted; an absent TraceLevel leaves the
  // record's trace level untouched.
  const std::string level = toLowerAscii(*value);
  if (level == "debug") {
    record.setTraceLevel(kTraceDebug);
  } else if (level == "info") {
    record.setTraceLevel(kTraceInfo);
  } else if (level == "no") {
    record.setTraceLevel(kTraceNone);
  } else {
    reader.fail("TraceLevel", "Error - Trace level parameter is invalid: " + *value);
  }
}

// True when the record holds a valid maximum, which the warn level is checked
// against.
bool readMaxConnections(SettingsReader& reader, KeldrinStateData& record) {
  const std::optional<std::string> value = reader.parameter("MaxConnections");
  // MaxConnections is required. Each early false stops readEvents from comparing the warn level
  // with a maximum that is absent or not a number.
  if (!value) {
    reader.fail("MaxConnections", "Error - No MaxNumberOfConnections value was specified");
    return false;
  }
  const std::optional<int32_t> count = number(*value);
  if (!count) {
    reader.fail("MaxConnections",
                "Error - Max number of connections parameter is not numeric: " + *value);
    return false;
  }
  // The value is stored before the range check, so a zero or negative maximum is already in the
  // record when the error is reported.
  record.setMaxConnections(*count);
  // Negative counts take this branch too and get the same "is zero" text.
  if (*count < 1) {
    // This text and the next "is zero. " keep their trailing blank exactly.
    reader.fail("MaxConnections", "Error - Max number of connections is zero. ");
    return false;
  }
  return true;
}

void readMaxInUseAttempts(SettingsReader& reader, KeldrinStateData& record) {
  const std::optional<std::string> value = reader.parameter("MaxInUseAttempts");
  if (!value) {
    // When the parameter is absent the default of 20 is stored. A non-numeric value stores
    // nothing, leaving the attempts as they were.
    record.setMaxNumberOfInUseAttempts(kDefaultMaxInUseAttempts);
    return;
  }
  const std::optional<int32_t> attempts = number(*value);
  if (!attempts) {
    reader.fail("MaxInUseAttempts",
                "Error - Max number of in use attempts parameter is not numeric: " + *value);
    return;
  }
  // As with the maximum, the value is stored before the range check, and negative values get the
  // "is zero" text too.
  record.setMaxNumberOfInUseAttempts(*attempts);
  if (*attempts < 1) {
    reader.fail("MaxInUseAttempts", "Error - Max number of in use attempts parameter is zero. ");
  }
}

void readPcfCheckRatio(SettingsReader& reader, KeldrinStateData& record) {
  const std::optional<std::string> value = reader.parameter("PcfCheckRatio");
  if (!value) {
    // When the parameter is absent the default ratio of 1 is stored.
    record.setFrequencyOfPCFChecks(kDefaultPcfCheckRatio);
    return;
  }
  const std::optional<int32_t> ratio = number(*value);
  if (!ratio) {
    reader.fail("PcfCheckRatio", "Error - Frequency of PCF checks is not numeric: " + *value);
    return;
  }
  // No range check is made here: zero and negative ratios are stored as given.
  record.setFrequencyOfPCFChecks(*ratio);
}

void readEvents(SettingsReader& reader, KeldrinStateData& record, bool maxConnectionsValid) {
  const std::optional<std::string> flag = reader.parameter("EventFlag");
  // An absent EventFlag reads as an empty word. That word matches no branch and draws no warning,
  // so setEventFlag is not called.
  const std::string word = flag ? toLowerAscii(*flag) : std::string();
  if (word == "yes") {
    record.setEventFlag(kEventsOn);
  } else if (word == "mq") {
    record.setEventFlag(kEventsToQueue);
    // EventQueue is read only under mq and is ignored for any other flag; when absent it falls
    // back to KELDRIN.EVENT.QUEUE.
    const std::string queue = reader.parameter("EventQueue").value_or(kDefaultEventQueue);
    // The name is checked only after the setter accepted it, and a bad one only draws a warning
    // because the load does not open this queue.
    if (reader.store("EventQueue", [&] { record.setEventQueue(queue); })) {
      reader.checkQueueName("EventQueue", "EventQueue", queue, false);
    }
  } else if (flag && word != "no") {
    // Any other word, "on" for example, is warned about and leaves the flag unset.
    reader.warn("EventFlag", "EventFlag " + *flag + " is neither yes, mq nor no: events are off");
  }

  // With events off, the threshold is forced to 0 and WarnThreshold is not read even when it is
  // given.
  if (record.getEventFlag() == kEventsOff) {
    record.setWarnThreshold(0);
    return;
  }
  const std::optional<std::string> value = reader.parameter("WarnThreshold");
  // An absent WarnThreshold keeps whatever threshold the record already holds.
  if (!value) return;
  const std::optional<int32_t> threshold = number(*value);
  if (!threshold) {
    reader.fail("WarnThreshold", "Error - Event warn level is not numeric");
    return;
  }
  // Like the maximum, the threshold is stored before it is checked.
  record.setWarnThreshold(*threshold);
  // Without a valid maximum the load would not get here; only the lower
  // bound can be judged then.
  if ((maxConnectionsValid && *threshold >= record.getMaxConnections()) || *threshold < 1) {
    // With MaxConnections 100, for example, a threshold of 99 passes while 100, 150 and 0 fail;
    // without a valid maximum, only values below 1 fail.
    reader.fail("WarnThreshold",
                "Error - Event warn level must be less than max connections and greater than zero");
  }
}

}  // namespace

std::string defaultLogFileName(const std::string& queueManagerName,
                               const std::string& channelName) {
  // Queue manager QM1 and channel APP.SVRCONN give KELDRIN.QM1.APP.SVRCONN.LOG; neither name is
  // checked here.
  return "KELDRIN." + queueManagerName + "." + channelName + ".LOG";
}

void readChannelSettings(X_ArgumentParser& definition, const std::string& queueManagerName,
                         std::string& channelName, KeldrinStateData& record,
                         ChannelProblems& problems) {
  SettingsReader reader(definition, problems);
  // The channel name is read first because readLogFile builds its default file name from it.
  readChannelName(reader, channelName);
  readLogFile(reader, queueManagerName, channelName, record);
  readTraceLevel(reader, record);
  // The result is passed on to readEvents, which skips the threshold's upper bound when it is
  // false.
  const bool maxConnectionsValid = readMaxConnections(reader, record);
  readMaxInUseAttempts(reader, record);
  readPcfCheckRatio(reader, record);
  // The event state is set to 0 on every read, whatever the definition holds.
  record.setEventState(0);
  readEvents(reader, record, maxConnectionsValid);
}
