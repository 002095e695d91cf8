/*
 * runLoad takes each ChannelDefinition text from the already paired parameter file in order and
 * hands it to loadChannelDefinition. That function resets the shared state queue and record,
 * parses and checks the definition, then opens, clears, fills and closes the channel's state
 * queue. One parser, one StateQueue and one record serve every definition.
 */
#include "load/load_run.h"

#include <vector>

#include "base/print_line.h"
#include "load/channel_definition.h"
#include "load/parameter_file.h"

void loadChannelDefinition(X_ArgumentParser& definition, const std::string& text,
                           StateQueue& stateQueue, KeldrinStateData& record,
                           const std::string& queueManagerName, bool clearAllMessages) {
  stateQueue.resetStateQueue();
  record.reset();
  readChannelDefinitionText(definition, text);
  readChannelDefinition(definition, stateQueue, record, queueManagerName);

  stateQueue.setOpenMode(StateQueue::kOpenForLoad);
  // Clearing happens only when the open succeeds; the Bootstrap put and the close run in either
  // case.
  if (stateQueue.openStateQueue(record.getMaxNumberOfInUseAttempts())) {
    stateQueue.clearStateQueue(clearAllMessages);
  }
  stateQueue.putBootstrapMessage(record);
  stateQueue.closeStateQueue();
}

void runLoad(X_ArgumentParser& parameterFile, StateQueue& stateQueue, KeldrinStateData& record,
             const std::string& queueManagerName, bool clearAllMessages) {
  const std::vector<std::string> definitions = channelDefinitionTexts(parameterFile);
  X_ArgumentParser definition = parameterParser();
  printLine(std::to_string(definitions.size()) + " ChannelDefinitions will be processed\n");

  for (size_t i = 0; i < definitions.size(); ++i) {
    printLine("*******************************************************");
    printLine("Processing ChannelDefinition " + std::to_string(i + 1) + " ...\n");
    loadChannelDefinition(definition, definitions[i], stateQueue, record, queueManagerName,
                          clearAllMessages);
    printLine(" ");
    flushOutput();
  }
}
