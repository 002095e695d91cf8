// Turns a list of text tokens into names with values, and answers lookups.
// Mode 1: the tokens are name, value, name, value, ... (the parameter file).
// Mode 2: switches beginning with '-', each optionally followed by one value
// (the command line).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/token_places.h"
#include "base/x_exception.h"

class X_ArgumentParser {
 public:
  static constexpr int32_t kNameValueMode = 1;
  static constexpr int32_t kSwitchMode = 2;

  X_ArgumentParser(int32_t mode, char commentChar);

  // Appends argv[1] .. argv[argc - 1] to the tokens.
  void loadFromMainArguments(int argc, const char* const* argv);
  // Reads a file, drops comments, normalises white space and, with a split
  // keyword, cuts the text into one block per keyword; appends the tokens.
  // Given `places`, fills it with where these tokens and the file's lines
  // start; on a failure at a NUL byte, with that byte's line only.
  void loadFromFile(const std::string& fileName, const std::optional<std::string>& splitKeyword,
                    TokenPlaces* places = nullptr);
  // Cuts a text into tokens with the parser's quote character; appends them.
  // Given `starts`, fills it with the offset in `text` of each of them.
  void loadFromString(const std::string& text, std::vector<size_t>* starts = nullptr);

  void resetParser();
  void setNameValuePairs(bool trimValues, bool foldCase);

  int32_t getValue(const std::string& name, std::string& value);
  int32_t getValues(const std::string& name, std::vector<std::string>& values);
  int32_t isPresent(const std::string& name);
  bool getStrayNames(std::vector<std::string>* names = nullptr);
  bool hasStrayNames() { return getStrayNames(nullptr); }

  const std::vector<std::string>& tokens() const { return tokens_; }

  // What getValue raises for a name that occurs `count` times where it is
  // required `requiredCount` times; a reader that reads on reports it itself.
  static X_Exception countError(const std::string& name, int32_t count, int32_t requiredCount);

 private:
  struct Usage {
    int32_t useCount = 0;
    int32_t occurrenceCount = 0;
  };

  int32_t getInternal(const std::string& name, std::vector<std::string>* values,
                      int32_t requiredCount);

  std::vector<std::string> tokens_;
  int32_t mode_;
  std::map<std::string, std::optional<std::vector<std::string>>> valueTable_;
  std::map<std::string, Usage> usageTable_;
  bool foldCase_ = false;
  bool initialised_ = false;
  char quoteChar_ = '"';
  char commentChar_;
  bool commentsEnabled_ = true;
};
