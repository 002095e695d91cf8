// The delimited text form of the state data: thirteen fields, each followed by
// a comma, in the order type, MaxConnections, ExistingConnections,
// MaxNumberOfInUseAttempts, TimesAtConnMaxSinceLastPCFCheck,
// FrequencyOfPCFChecks, EventFlag, WarnThreshold, EventState, TraceLevel,
// LogFileDirectory, LogFileName, EventQueue. The security exit reads and
// writes the same form, so none of it may change.
#pragma once

#include <cstddef>
#include <string>

#include "state/keldrin_state_data.h"

inline constexpr char kStateDataDelimiter = ',';
// The longest text form, without a terminating NUL.
inline constexpr size_t kMaxStateDataTextLength = 673;
// Error texts are cut to fit the reader's 1000-byte error buffer.
inline constexpr size_t kMaxStateDataErrorLength = 999;

// Writes the record with `typeLetter` as first field; the record's own type
// letter is not used.
std::string formatStateData(const KeldrinStateData& record, char typeLetter);

// Reads the first `length` characters of `text` into the record without
// clearing it first. Returns 0, or 8 with the reason in `errorText` (the
// record then holds the fields read so far). Appends the trace line first.
int parseStateData(KeldrinStateData& record, const char* text, size_t length,
                   std::string& errorText);
// The same reading without the trace line, for readers that are not the
// exit's and must leave no trace behind.
int parseStateDataWithoutTrace(KeldrinStateData& record, const char* text, size_t length,
                               std::string& errorText);

// Reading position within a text of `length` characters.
struct StateDataCursor {
  const char* text;
  size_t length;
  size_t position = 0;
};

// Takes the characters up to the next delimiter and moves past it: true. With
// no delimiter left: the rest of the text, at most `capacity` characters, the
// position unchanged: false.
bool nextToken(StateDataCursor& cursor, size_t capacity, std::string& token);
