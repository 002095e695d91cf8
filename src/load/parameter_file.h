// The parameter file as every reader of it sees it: a parser in mode 1 with
// '#' for comments, the file cut into one (keyword, text) pair per
// ChannelDefinition, and each ChannelDefinition's text tokenized and paired
// in a parser of its own. The load, keldrin's check and export and the fuzz
// target all read through these functions, so they cannot drift apart.
#pragma once

#include <string>
#include <vector>

#include "base/token_places.h"
#include "base/x_argument_parser.h"

inline constexpr const char* kChannelParametersKeyword = "ChannelParameters:";

// The reading of a text is two steps; a reader that says where a failure lies
// needs to know which one raised.
enum class ReadingStep { kTokens, kPairs };

// A parser for the parameter file or for one ChannelDefinition: mode 1, with
// '#' starting a comment.
X_ArgumentParser parameterParser();

// Loads `fileName` into `parameterFile` (cut by the keyword) and pairs it with
// values trimmed and names folded. Raises X_Exception; `step`, when given,
// then holds the step that raised. Given `places`, it is filled with where the
// tokens and the file's lines start.
void readParameterFile(X_ArgumentParser& parameterFile, const std::string& fileName,
                       TokenPlaces* places = nullptr, ReadingStep* step = nullptr);

// The texts of the ChannelDefinitions, in file order.
std::vector<std::string> channelDefinitionTexts(X_ArgumentParser& parameterFile);

// Resets `definition`, loads one ChannelDefinition's text into it and pairs
// it as the file is paired. Raises X_Exception as readParameterFile does;
// given `starts`, it is filled with the offset in `text` of each token.
void readChannelDefinitionText(X_ArgumentParser& definition, const std::string& text,
                               std::vector<size_t>* starts = nullptr, ReadingStep* step = nullptr);
