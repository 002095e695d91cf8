/*
 * Collects tokens from the command line, a file or a text into tokens_, then setNameValuePairs
 * groups them into valueTable_ (a name with its values, or with none for a bare switch) and opens
 * a usage record for each name. The lookups all go through getInternal, which counts every lookup
 * so that getStrayNames can report the names nobody asked for. Tokens must be loaded before
 * setNameValuePairs, and lookups before it raise unless the table already holds names.
 */
#include "base/x_argument_parser.h"

#include <utility>

#include "base/argument_text_loading.h"
#include "base/ascii.h"
#include "base/x_exception.h"

namespace {

const char kDoubleQuote = '"';

// Every parser failure is a check failure (code 8) whose location names the operation, e.g.
// "X_ArgumentParser::getInternal".
X_Exception parserError(const std::string& text, const char* operation) {
  return checkFailure(text, std::string("X_ArgumentParser::") + operation);
}

// An empty token is never a switch, while "-5" is one, so in switch mode a negative number cannot
// follow a switch as its value.
bool beginsWithSwitch(const std::string& token) {
  return !token.empty() && token.front() == '-';
}

// Only the blank counts: tabs inside a value are data.
std::string trimBlanks(const std::string& value) {
  // Only outer blanks go: "  a b  " becomes "a b", and a value of blanks alone becomes empty.
  const size_t first = value.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  const size_t last = value.find_last_not_of(' ');
  return value.substr(first, last - first + 1);
}

void appendAll(std::vector<std::string>& to, std::vector<std::string>&& from) {
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

X_ArgumentParser::X_ArgumentParser(int32_t mode, char commentChar)
    : mode_(mode), commentChar_(commentChar) {}

void X_ArgumentParser::loadFromMainArguments(int argc, const char* const* argv) {
  // argv[0] is skipped as the program's own name, so with argc 1 no token is added.
  if (argc <= 0) throw parserError("Error: No parameters", "loadFromMainArguments");
  for (int i = 1; i < argc; ++i) tokens_.emplace_back(argv[i]);
}

void X_ArgumentParser::loadFromFile(const std::string& fileName,
                                    const std::optional<std::string>& splitKeyword,
                                    TokenPlaces* places) {
  // Tokens (and their places) are appended only when the whole file has been
  // read and cut.
  std::vector<std::string> loaded;
  // Places are collected only when the caller asked for them; otherwise the loading is given no
  // TokenPlaces at all.
  TokenPlaces loadedPlaces;
  try {
    internalFileLoad(fileName, splitKeyword, commentChar_, commentsEnabled_, quoteChar_, loaded,
                     places ? &loadedPlaces : nullptr);
  } catch (const X_Exception&) {
    // The line of the NUL byte a reading stopped at is the one place a
    // failure names.
    if (places) places->nulLine = loadedPlaces.nulLine;
    // The exception is rethrown unchanged, and tokens_ keeps only what it held before the call.
    throw;
  }
  appendAll(tokens_, std::move(loaded));
  // The caller's places are replaced, not extended, so their token entries count from this file's
  // first token even when tokens_ already held earlier tokens.
  if (places) *places = std::move(loadedPlaces);
}

void X_ArgumentParser::loadFromString(const std::string& text, std::vector<size_t>* starts) {
  std::vector<std::string> loaded;
  std::vector<size_t> loadedStarts;
  // A failure here leaves tokens_ as it was, since the tokens already cut went only into the local
  // vector.
  internalLoadFromString(text, loaded, quoteChar_, starts ? &loadedStarts : nullptr);
  appendAll(tokens_, std::move(loaded));
  if (starts) *starts = std::move(loadedStarts);
}

void X_ArgumentParser::resetParser() {
  tokens_.clear();
  valueTable_.clear();
  // Only the quote character returns to its default; the mode, comment character and case folding
  // setting stay.
  quoteChar_ = kDoubleQuote;
  initialised_ = false;
}

void X_ArgumentParser::setNameValuePairs(bool trimValues, bool foldCase) {
  foldCase_ = foldCase;
  valueTable_.clear();
  // In name-value mode an odd token count, e.g. three tokens, is rejected before any name is
  // stored.
  if (mode_ == kNameValueMode && tokens_.size() % 2 != 0) {
    throw parserError("Error: invalid number of arguments (incomplete name value pairs)",
                      "setNameValuePairs");
  }
  for (size_t i = 0; i < tokens_.size(); ++i) {
    std::string name = tokens_[i];
    std::optional<std::string> value;
    if (mode_ == kNameValueMode) {
      value = tokens_[++i];
    } else {
      if (!beginsWithSwitch(name)) {
        throw parserError("Error - Expected switch value, found " + name, "setNameValuePairs");
      }
      // A switch takes the next token as its value only when that token does not begin with '-':
      // "-a -b x" gives -a no value and -b the value x.
      if (i + 1 < tokens_.size() && !beginsWithSwitch(tokens_[i + 1])) value = tokens_[++i];
    }
    if (trimValues && value && !value->empty()) value = trimBlanks(*value);
    if (foldCase) name = toLowerAscii(std::move(name));

    // A repeated name collects its values in order; a switch seen both with and without a value,
    // as in "-a x -a", is rejected.
    auto stored = valueTable_.find(name);
    if (stored == valueTable_.end()) {
      if (value) {
        valueTable_.emplace(name, std::vector<std::string>{std::move(*value)});
      } else {
        valueTable_.emplace(name, std::nullopt);
      }
      // A name's usage record starts over the first time a call stores it, so lookups from an
      // earlier call do not carry over to it.
      usageTable_[name] = Usage();
    } else if (value.has_value() != stored->second.has_value()) {
      throw parserError("Error. Switch " + name + " cannot occur both with and without values. ",
                        "setNameValuePairs");
    } else if (value) {
      stored->second->push_back(std::move(*value));
    }
    // Every occurrence counts, valueless ones included, so for a name with values the count equals
    // the number of values.
    ++usageTable_[name].occurrenceCount;
  }
  // Set even when there were no tokens, so later lookups answer 0 instead of raising.
  initialised_ = true;
}

int32_t X_ArgumentParser::getValue(const std::string& name, std::string& value) {
  std::vector<std::string> values;
  // An absent name gives 0 without raising; a name present more than once raises countError.
  const int32_t count = getInternal(name, &values, 1);
  // A bare switch is present with no values, so the value is cleared while its count is still
  // returned.
  if (count != 0 && !values.empty()) {
    value = std::move(values.front());
  } else {
    value.clear();
  }
  return count;
}

int32_t X_ArgumentParser::getValues(const std::string& name, std::vector<std::string>& values) {
  return getInternal(name, &values, 0);
}

// Asking whether a name is present also counts as a use, so it no longer appears as a stray name.
int32_t X_ArgumentParser::isPresent(const std::string& name) {
  return getInternal(name, nullptr, 0);
}

bool X_ArgumentParser::getStrayNames(std::vector<std::string>* names) {
  if (names) names->clear();
  bool found = false;
  // The map is ordered, so stray names come out sorted; without a list the first stray name ends
  // the search.
  for (const auto& [name, usage] : usageTable_) {
    if (usage.useCount != 0) continue;
    if (!names) return true;
    names->push_back(name);
    found = true;
  }
  return found;
}

int32_t X_ArgumentParser::getInternal(const std::string& name, std::vector<std::string>* values,
                                      int32_t requiredCount) {
  if (values) values->clear();
  // Raises only before any setNameValuePairs, or after resetParser, while the table is empty.
  if (valueTable_.empty() && !initialised_) {
    throw parserError("Error: Uninitialized X_ArgumentParser object", "getInternal");
  }
  // With folded names the lookup is folded too, so "-Q" finds a stored "-q".
  const std::string key = foldCase_ ? toLowerAscii(name) : name;
  const auto entry = valueTable_.find(key);
  if (entry == valueTable_.end()) return 0;

  Usage& usage = usageTable_[key];
  // The use is counted before the count check, so a lookup that raises still counts as a use.
  ++usage.useCount;
  const int32_t count = usage.occurrenceCount;
  if (entry->second && values) *values = *entry->second;
  // The message quotes the name as asked for, not the folded key.
  if (requiredCount != 0 && count != requiredCount) throw countError(name, count, requiredCount);
  return count;
}

X_Exception X_ArgumentParser::countError(const std::string& name, int32_t count,
                                         int32_t requiredCount) {
  return parserError("Error: parameter " + name + " occurs " + std::to_string(count) +
                         " times, but is required to occur " + std::to_string(requiredCount) +
                         " times",
                     "getInternal");
}
