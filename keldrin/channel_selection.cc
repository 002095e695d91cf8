#include "channel_selection.h"

#include <iostream>
#include <map>

#include "parameter_file_check.h"

std::optional<std::vector<SelectedChannel>> channelsOfParameterFile(
    const std::string& fileName, const std::string& queueManagerName) {
  const ParameterFileCheck check = checkParameterFile(fileName, queueManagerName);
  if (check.errorCount() > 0) {
    for (const Diagnostic& diagnostic : check.diagnostics) {
      if (diagnostic.error) std::cerr << formatDiagnostic(fileName, diagnostic) << "\n";
    }
    return std::nullopt;
  }
  std::vector<SelectedChannel> selected;
  std::map<std::string, size_t> positions;
  for (const CheckedDefinition& definition : check.definitions) {
    const std::string expected = definition.record.format();
    const auto [position, first] = positions.emplace(definition.channel, selected.size());
    if (first) {
      selected.push_back({definition.channel, expected});
    } else {
      selected[position->second].expected = expected;
    }
  }
  return selected;
}

std::vector<SelectedChannel> namedChannels(const std::vector<std::string>& channels) {
  std::vector<SelectedChannel> selected;
  for (const std::string& channel : channels) selected.push_back({channel, std::nullopt});
  return selected;
}
