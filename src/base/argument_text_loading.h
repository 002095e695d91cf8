// How X_ArgumentParser turns a parameter file or a text into tokens. Both
// work in one pass over their input: a parameter file of many thousands of
// channels must not cost a copy of the remaining text per token.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/token_places.h"

// Wraps the text of each keyword's block when a file is cut by keyword, so
// that the block survives tokenizing as one token.
inline constexpr char kBlockWrappingChar = '\x01';

// Reads the file, drops comment lines (when `commentsEnabled`, a `commentChar`
// that is the first non-white character of a line starts a comment that runs
// to the line end), turns every white-space character into a blank and, with
// a split keyword, cuts the text into keyword, block, keyword, block, ... .
// Appends the tokens to `tokens` and, given `places`, where each of them and
// each line starts; raises X_Exception when the file cannot be opened or
// read, holds a NUL byte (its line in `places`), or holds no keyword.
void internalFileLoad(const std::string& fileName, const std::optional<std::string>& splitKeyword,
                      char commentChar, bool commentsEnabled, char quoteChar,
                      std::vector<std::string>& tokens, TokenPlaces* places = nullptr);

// Appends the blank-separated words of `text` to `tokens`; the text between a
// pair of `quoteChar` is one token, blanks kept, possibly empty. Given
// `starts`, appends the offset in `text` of each token's first character.
// Raises X_Exception on an unmatched quote character, with part of the tokens
// already appended.
void internalLoadFromString(std::string_view text, std::vector<std::string>& tokens, char quoteChar,
                            std::vector<size_t>* starts = nullptr);
