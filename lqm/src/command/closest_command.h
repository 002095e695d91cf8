// The command a mistyped one most likely meant, for the error line of an
// unknown command.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lqm {

// The closest of `commands` to `word`: a slip of a letter or two, or the
// start of a command (two letters at least); none when nothing is that close.
std::optional<std::string> closestCommand(std::string_view word,
                                          const std::vector<std::string>& commands);

}  // namespace lqm
