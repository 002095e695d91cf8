/*
 * Gives every reader of the parameter file the same two steps: tokenizing (the whole file cut at
 * the ChannelParameters keyword, or one definition's text), then pairing names with values. The
 * optional ReadingStep is set before each step, so after an exception it names the step that
 * raised.
 */
#include "load/parameter_file.h"

namespace {

constexpr char kCommentChar = '#';

void pair(X_ArgumentParser& parser, ReadingStep* step) {
  if (step) *step = ReadingStep::kPairs;
  parser.setNameValuePairs(true, true);
}

}  // namespace

X_ArgumentParser parameterParser() {
  return X_ArgumentParser(X_ArgumentParser::kNameValueMode, kCommentChar);
}

void readParameterFile(X_ArgumentParser& parameterFile, const std::string& fileName,
                       TokenPlaces* places, ReadingStep* step) {
  if (step) *step = ReadingStep::kTokens;
  parameterFile.loadFromFile(fileName, std::string(kChannelParametersKeyword), places);
  pair(parameterFile, step);
}

std::vector<std::string> channelDefinitionTexts(X_ArgumentParser& parameterFile) {
  std::vector<std::string> texts;
  parameterFile.getValues(kChannelParametersKeyword, texts);
  return texts;
}

void readChannelDefinitionText(X_ArgumentParser& definition, const std::string& text,
                               std::vector<size_t>* starts, ReadingStep* step) {
  if (step) *step = ReadingStep::kTokens;
  // The same parser is reused for every definition, so the previous one's pairs are cleared first.
  definition.resetParser();
  definition.loadFromString(text, starts);
  pair(definition, step);
}
