/*
 * Suggests a command for a mistyped word by edit distance, computed in one rolling row. A command
 * qualifies by a small slip or by starting with the word.
 */
#include "closest_command.h"

#include <algorithm>

namespace lqm {
namespace {

// Insertions, deletions and replacements that turn `a` into `b`.
size_t editDistance(std::string_view a, std::string_view b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    // diagonal keeps the previous row's value at j - 1 before row[j] is overwritten.
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::optional<std::string> closestCommand(std::string_view word,
                                          const std::vector<std::string>& commands) {
  std::optional<std::string> best;
  size_t bestDistance = 0;
  for (const std::string& command : commands) {
    const size_t distance = editDistance(word, command);
    // The slip allowance grows with length. For "brwse" (5 letters) it is min(2, 5/3) = 1, and the
    // distance to "browse" is 1, so that matches. For "qu" it is 0, so only the prefix test can
    // match, for example "queues".
    const bool close = distance <= std::min<size_t>(2, word.size() / 3) ||
                       (word.size() >= 2 && command.starts_with(word));
    // Strictly less, so on a tie the command listed first stays.
    if (close && (!best || distance < bestDistance)) {
      best = command;
      bestDistance = distance;
    }
  }
  return best;
}

}  // namespace lqm
