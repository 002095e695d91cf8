/*
 * Suggests the known name that a mistyped one meant, using edit distance that ignores case and
 * accepting either a near miss or a prefix of a known name. closestName scores each candidate with
 * editDistance, filters with isClose and keeps the smallest distance. closestParameterName adds
 * the keyword to the load's parameter names and asks for prefixes of at least five letters.
 */
#include "parameter_name_suggestion.h"

#include <algorithm>
#include <vector>

#include "base/ascii.h"
#include "load/channel_settings.h"
#include "load/parameter_file.h"

namespace {

// Insertions, deletions and replacements that turn `a` into `b`.
size_t editDistance(std::string_view a, std::string_view b) {
  // Keeps one row of the Levenshtein table, with `diagonal` holding the previous row's value up
  // and to the left. "Traec" against "Trace" costs 2, two replacements.
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      const size_t replace = diagonal + (toLowerAscii(a[i - 1]) == toLowerAscii(b[j - 1]) ? 0 : 1);
      row[j] = std::min({above + 1, row[j - 1] + 1, replace});
      diagonal = above;
    }
  }
  return row[b.size()];
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return prefix.size() <= text.size() &&
         equalIgnoringAsciiCase(text.substr(0, prefix.size()), prefix);
}

// A few slips in a long name, or a shortened name.
bool isClose(std::string_view name, std::string_view known, size_t distance,
             size_t shortestPrefix) {
  // The slips allowed grow with length and are capped at 2: a 6-letter name allows 2, a 5-letter
  // name 1, a name under 3 letters none.
  if (distance <= std::min<size_t>(2, name.size() / 3)) return true;
  // Otherwise the name must be a prefix of the known one and at least shortestPrefix letters long.
  return name.size() >= shortestPrefix && startsWithIgnoringCase(known, name);
}

}  // namespace

std::optional<std::string> closestName(std::string_view name,
                                       const std::vector<std::string_view>& known,
                                       size_t shortestPrefix) {
  std::optional<std::string> best;
  size_t bestDistance = 0;
  for (std::string_view candidate : known) {
    const size_t distance = editDistance(name, candidate);
    if (!isClose(name, candidate, distance, shortestPrefix)) continue;
    // Strictly smaller, so on equal distance the earliest candidate in `known` stays.
    if (!best || distance < bestDistance) {
      best = std::string(candidate);
      bestDistance = distance;
    }
  }
  return best;
}

std::optional<std::string> closestParameterName(std::string_view name) {
  std::vector<std::string_view> candidates(kChannelParameterNames.begin(),
                                           kChannelParameterNames.end());
  candidates.push_back(kChannelParametersKeyword);
  return closestName(name, candidates, 5);
}
