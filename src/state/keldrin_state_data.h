// The state data of one server-connection channel, shared with the security
// exit: the Bootstrap message carries the settings, the Volatile message the
// exit's counters. Text fields hold at most 256, 256 and 48 characters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class KeldrinStateData {
 public:
  static constexpr size_t kMaxLogFileDirectory = 256;
  static constexpr size_t kMaxLogFileName = 256;
  static constexpr size_t kMaxEventQueue = 48;

  void reset() { *this = KeldrinStateData(); }

  // The text form with type letter 'B'.
  std::string format() const;
  // reset(), then reads the text; raises X_Exception when it does not parse.
  void parse(const char* text, size_t length);

  int32_t getMaxConnections() const { return MaxConnections; }
  int32_t getExistingConnections() const { return ExistingConnections; }
  int32_t getTraceLevel() const { return TraceLevel; }
  int32_t getMaxNumberOfInUseAttempts() const { return MaxNumberOfInUseAttempts; }
  int32_t getFrequencyOfPCFChecks() const { return FrequencyOfPCFChecks; }
  int32_t getTimesAtConnMaxSinceLastPCFCheck() const { return TimesAtConnMaxSinceLastPCFCheck; }
  int32_t getEventFlag() const { return EventFlag; }
  int32_t getEventState() const { return EventState; }
  int32_t getWarnThreshold() const { return WarnThreshold; }
  std::string getLogFileDirectory() const { return LogFileDirectory; }
  std::string getLogFileName() const { return LogFileName; }
  std::string getEventQueue() const { return EventQueue; }
  // One character, or empty when the type letter is NUL.
  std::string getStateDataType() const;

  void setMaxConnections(int32_t value) { MaxConnections = value; }
  void setTraceLevel(int32_t value) { TraceLevel = value; }
  void setMaxNumberOfInUseAttempts(int32_t value) { MaxNumberOfInUseAttempts = value; }
  void setFrequencyOfPCFChecks(int32_t value) { FrequencyOfPCFChecks = value; }
  void setEventFlag(int32_t value) { EventFlag = value; }
  void setEventState(int32_t value) { EventState = value; }
  void setWarnThreshold(int32_t value) { WarnThreshold = value; }
  // Length-checked, and no comma: a comma would shift every later field of
  // the text that the exit reads. A rejected value leaves the field unchanged.
  void setLogFileDirectory(const std::string& value);
  void setLogFileName(const std::string& value);
  void setEventQueue(const std::string& value);

 private:
  friend std::string formatStateData(const KeldrinStateData& record, char typeLetter);
  friend int parseStateDataWithoutTrace(KeldrinStateData& record, const char* text, size_t length,
                                        std::string& errorText);

  int32_t MaxConnections = 0;
  int32_t ExistingConnections = 0;
  int32_t TraceLevel = 0;
  int32_t MaxNumberOfInUseAttempts = 0;
  int32_t FrequencyOfPCFChecks = 0;
  int32_t TimesAtConnMaxSinceLastPCFCheck = 0;
  int32_t EventFlag = 0;
  int32_t EventState = 0;
  int32_t WarnThreshold = 0;
  std::string LogFileDirectory;
  std::string LogFileName;
  std::string EventQueue;
  char StateDataType = '\0';
};
