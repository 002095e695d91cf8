/*
 * Checks a parameter file by reading it with the load's own readers, and collects every error and
 * warning with its line instead of stopping at the first. checkParameterFile reads the whole file
 * into name/value tokens and their places. It then hands each ChannelDefinition's text to one
 * FileChecker, together with a DefinitionSource that maps offsets in that text back to file lines.
 * FileChecker reads each definition and routes the load's problems through CollectedProblems. It
 * adds its own warnings for unknown names, a mid-line '#' and a channel defined twice, and counts
 * errors to mark each CheckedDefinition valid. Finally the diagnostics are stable-sorted by line,
 * so diagnostics on the same line keep the order they were added in.
 */
#include "parameter_file_check.h"

#include <algorithm>
#include <map>
#include <optional>

#include "base/ascii.h"
#include "base/token_places.h"
#include "base/x_argument_parser.h"
#include "base/x_exception.h"
#include "load/channel_problems.h"
#include "load/channel_settings.h"
#include "load/parameter_file.h"
#include "parameter_name_suggestion.h"

namespace {

// Linear scan of kChannelParameterNames, comparing without regard to ASCII case, so a name in any
// mix of capitals counts as known.
bool isKnownParameter(std::string_view name) {
  for (const char* known : kChannelParameterNames) {
    if (equalIgnoringAsciiCase(name, known)) return true;
  }
  return false;
}

// What the reading of one ChannelDefinition found, in its order.
class CollectedProblems : public ChannelProblems {
 public:
  // One problem as the load reported it: whether it is an error, its text, the parameter it
  // concerns and whether it is a repeat of that parameter. FileChecker later turns the last two
  // into a line; an empty parameter falls back to the keyword's line.
  struct Problem {
    bool error;
    std::string text;
    std::string parameter;
    bool repeated;
  };

  // Errors keep the exception's own text; the parameter is copied into a string so the record
  // stands on its own after the call.
  void error(const X_Exception& error, const ProblemPlace& place) override {
    problems_.push_back({true, error.text(), std::string(place.parameter), place.repeated});
  }
  void warning(const std::string& text, const ProblemPlace& place) override {
    problems_.push_back({false, text, std::string(place.parameter), place.repeated});
  }
  // A refusal counts as an error, with a note appended that the load goes no further than this
  // channel.
  void refused(const std::string& text, const ProblemPlace& place) override {
    problems_.push_back({true, text + "; the load stops at this channel",
                         std::string(place.parameter), place.repeated});
  }

  const std::vector<Problem>& problems() const { return problems_; }

 private:
  std::vector<Problem> problems_;
};

// One ChannelDefinition's text and where it stands in the file.
class DefinitionSource {
 public:
  // The token after the keyword is the block whose text, without its leading blanks, is `text`. So
  // the text starts at that token's start plus the number of blanks: a block " x" starts its text
  // one byte in. An empty text keeps the token's start.
  DefinitionSource(const TokenPlaces& places, size_t keywordToken, const std::string& blockToken,
                   const std::string& text)
      : places_(places), keywordLine_(places.lineOf(places.tokenStarts[keywordToken])) {
    // The definition's text is the block without its leading blanks.
    const size_t leading = blockToken.find_first_not_of(' ');
    textStart_ = places.tokenStarts[keywordToken + 1] + (text.empty() ? 0 : leading);
  }

  int keywordLine() const { return keywordLine_; }
  // Maps a byte offset within the definition's text to its line in the file.
  int lineAt(size_t offsetInText) const { return places_.lineOf(textStart_ + offsetInText); }

 private:
  // Held by reference, so the TokenPlaces must outlive this source; in checkParameterFile both
  // live in the same scope.
  const TokenPlaces& places_;
  int keywordLine_;
  size_t textStart_ = 0;
};

// Checks definitions one after another, appending into the caller's ParameterFileCheck. It keeps
// the running error count and the line of each channel name seen, so the order of checkDefinition
// calls decides which definition is the earlier one.
class FileChecker {
 public:
  FileChecker(const std::string& queueManagerName, ParameterFileCheck& result)
      : queueManagerName_(queueManagerName), result_(result) {}

  // Valid means no error was added while reading this definition; comparing with the count from
  // before keeps earlier definitions' errors out. The CheckedDefinition is appended first so
  // readDefinition fills it in place.
  void checkDefinition(const DefinitionSource& source, const std::string& text) {
    const size_t errorsBefore = errors_;
    CheckedDefinition& checked = result_.definitions.emplace_back();
    checked.line = source.keywordLine();
    checked.text = text;
    readDefinition(source, text, checked);
    checked.valid = errors_ == errorsBefore;
  }

  // Every diagnostic passes through here: errors lose the load's own label and raise the count
  // that checkDefinition compares.
  void add(int line, bool error, std::string text) {
    if (error) text = withoutLoadLabel(text);
    result_.diagnostics.push_back({line, error, std::move(text)});
    if (error) ++errors_;
  }

 private:
  void readDefinition(const DefinitionSource& source, const std::string& text,
                      CheckedDefinition& checked) {
    // `starts` receives each token's offset within `text`, and `step` records how far reading got,
    // which decides how a failure is placed.
    X_ArgumentParser definition = parameterParser();
    std::vector<size_t> starts;
    ReadingStep step = ReadingStep::kTokens;
    try {
      readChannelDefinitionText(definition, text, &starts, &step);
    } catch (const X_Exception& unread) {
      // Quotes pair from the left, so the last one is the one without a mate;
      // a name without a value is the last token.
      const size_t offset = step == ReadingStep::kTokens ? text.rfind('"') : starts.back();
      // A failed read leaves no settings to check. After a pairing failure the tokens exist, so a
      // '#' that shifted them still gets its warning, and nothing else is checked.
      add(source.lineAt(offset), true, unread.text());
      if (step == ReadingStep::kPairs) warnOfMidLineComment(source, definition.tokens(), starts);
      return;
    }

    CollectedProblems problems;
    // The load's own reading: it fills the channel name and record and reports each problem to
    // `problems` in the order it meets them.
    readChannelSettings(definition, queueManagerName_, checked.channel, checked.record, problems);

    const std::vector<std::string>& tokens = definition.tokens();
    // Places a problem by its parameter. A single use gives the line of the first matching pair's
    // value, and a repeat gives the line of the second occurrence's name. No parameter, or no
    // match, gives the keyword's line. With tokens A 1 B 2 A 3 and a repeated A, the line of token
    // 4 is used.
    const auto lineOf = [&](std::string_view parameter, bool repeated) {
      if (parameter.empty()) return source.keywordLine();
      int occurrences = 0;
      // Tokens come in name/value pairs, so names sit at even indices; the i + 1 bound skips a
      // trailing name without a value.
      for (size_t i = 0; i + 1 < tokens.size(); i += 2) {
        if (!equalIgnoringAsciiCase(tokens[i], parameter)) continue;
        if (!repeated) return source.lineAt(starts[i + 1]);
        if (++occurrences == 2) return source.lineAt(starts[i]);
      }
      return source.keywordLine();
    };
    for (const CollectedProblems::Problem& problem : problems.problems()) {
      add(lineOf(problem.parameter, problem.repeated), problem.error, problem.text);
    }

    // Also run when reading succeeded, since a '#' can shift words into names that still pair up.
    warnOfMidLineComment(source, tokens, starts);
    for (size_t i = 0; i + 1 < tokens.size(); i += 2) {
      if (isKnownParameter(tokens[i])) continue;
      std::string text = "Parameter " + tokens[i] + " is not known and is ignored";
      // A suggestion is appended only when closestParameterName finds a name close enough.
      if (const std::optional<std::string> meant = closestParameterName(tokens[i])) {
        text += "; did you mean " + *meant + "?";
      }
      add(source.lineAt(starts[i]), false, text);
    }

    // A definition without a channel name has nothing to match against earlier ones.
    if (checked.channel.empty()) return;
    const int channelLine = lineOf("ServerConnChannel", false);
    // The map compares names exactly, so names differing only in case are different channels here.
    // emplace keeps the first line, so a third definition also reports the first one's line.
    const auto [earlier, first] = channelLines_.emplace(checked.channel, channelLine);
    if (!first) {
      add(channelLine, false,
          "ServerConnChannel " + checked.channel + " is also defined on line " +
              std::to_string(earlier->second) + "; the load keeps only this later definition");
    }
  }

  // A '#' after the start of a line is data, so the words after it shift
  // into names that no load knows, or leave a name without a value; one
  // warning says why.
  void warnOfMidLineComment(const DefinitionSource& source, const std::vector<std::string>& tokens,
                            const std::vector<size_t>& starts) {
    // Only the first token beginning with '#' is considered; the function returns after it whether
    // or not it warned.
    for (size_t i = 0; i < tokens.size(); ++i) {
      if (!tokens[i].starts_with('#')) continue;
      // An odd token count means some name was left without a value, itself a sign of the shift.
      bool unknownAfter = tokens.size() % 2 != 0;
      // Starts at the name of the pair holding the '#': for a '#' at token 5 that is token 4, and
      // every later name is tested too.
      for (size_t name = i - i % 2; name + 1 < tokens.size(); name += 2) {
        unknownAfter = unknownAfter || !isKnownParameter(tokens[name]);
      }
      if (unknownAfter) {
        add(source.lineAt(starts[i]), false,
            "# starts a comment only at the start of a line; here it is data, and the words "
            "after it are read as parameters");
      }
      return;
    }
  }

  // Both are references: the name and the result must outlive the checker.
  const std::string& queueManagerName_;
  ParameterFileCheck& result_;
  // Line of each channel's first definition, keyed by channel name.
  std::map<std::string, int> channelLines_;
  size_t errors_ = 0;
};

}  // namespace

// Counts on every call; nothing is cached.
size_t ParameterFileCheck::errorCount() const {
  size_t count = 0;
  for (const Diagnostic& d : diagnostics) count += d.error ? 1 : 0;
  return count;
}

size_t ParameterFileCheck::warningCount() const {
  // Each diagnostic is either an error or a warning, so warnings are the rest.
  return diagnostics.size() - errorCount();
}

std::string withoutLoadLabel(const std::string& text) {
  // Only the first matching label is removed, with the blanks after it: "Error -   x" gives "x". A
  // text that is only a label and blanks is returned whole, so it never becomes empty.
  for (const std::string_view label : {"Error - ", "Error: ", "Error. ", "ERROR - "}) {
    if (text.starts_with(label)) {
      const size_t start = text.find_first_not_of(' ', label.size());
      return start == std::string::npos ? text : text.substr(start);
    }
  }
  return text;
}

ParameterFileCheck checkParameterFile(const std::string& fileName,
                                      const std::string& queueManagerName) {
  ParameterFileCheck result;
  FileChecker checker(queueManagerName, result);
  X_ArgumentParser file = parameterParser();
  TokenPlaces places;
  ReadingStep step = ReadingStep::kTokens;
  try {
    // Fills the parser with the file's tokens and `places` with their offsets and line map; `step`
    // tells where a failure happened.
    readParameterFile(file, fileName, &places, &step);
  } catch (const X_Exception& unread) {
    // A file that does not load is a fault of the file as a whole, unless
    // the fault is a NUL byte, which has a line; one that does not pair ends
    // in a name without a value.
    const int line =
        step == ReadingStep::kTokens ? places.nulLine : places.lineOf(places.tokenStarts.back());
    // This error ends the check, so `definitions` stays empty.
    checker.add(line, true, unread.text());
    return result;
  }

  // The pairs whose name is the keyword hold the definitions, in file order.
  const std::vector<std::string>& tokens = file.tokens();
  // Walks the token pairs alongside the definition texts. Each text belongs to the next pair whose
  // name is the keyword, compared regardless of case, so the search resumes after the last keyword
  // found.
  size_t pair = 0;
  for (const std::string& text : channelDefinitionTexts(file)) {
    while (!equalIgnoringAsciiCase(tokens[pair], kChannelParametersKeyword)) pair += 2;
    // The DefinitionSource is a temporary that lives only through this call; it is built from the
    // keyword's pair to place the text in the file.
    checker.checkDefinition(DefinitionSource(places, pair, tokens[pair + 1], text), text);
    pair += 2;
  }
  // Stable, so diagnostics on one line keep their order: the load's own, then unknown names, then
  // a channel defined before.
  std::stable_sort(result.diagnostics.begin(), result.diagnostics.end(),
                   [](const Diagnostic& a, const Diagnostic& b) { return a.line < b.line; });
  return result;
}
