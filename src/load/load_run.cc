#include "load/load_run.h"

#include <vector>

#include "base/print_line.h"
#include "load/channel_definition.h"

void runLoad(X_ArgumentParser& parameterFile, StateQueue& stateQueue, KeldrinStateData& record,
             const std::string& queueManagerName, bool clearAllMessages) {
  std::vector<std::string> definitions;
  parameterFile.getValues(kChannelParametersName, definitions);
  X_ArgumentParser definition(1, '#');
  printLine(std::to_string(definitions.size()) + " ChannelDefinitions will be processed\n");

  for (size_t i = 0; i < definitions.size(); ++i) {
    printLine("*******************************************************");
    printLine("Processing ChannelDefinition " + std::to_string(i + 1) + " ...\n");
    definition.resetParser();
    stateQueue.resetStateQueue();
    record.reset();
    definition.loadFromString(definitions[i]);
    definition.setNameValuePairs(true, true);
    readChannelDefinition(definition, stateQueue, record, queueManagerName);

    stateQueue.setOpenMode(StateQueue::kOpenForLoad);
    if (stateQueue.openStateQueue(record.getMaxNumberOfInUseAttempts())) {
      stateQueue.clearStateQueue(clearAllMessages);
    }
    stateQueue.putBootstrapMessage(record);
    stateQueue.closeStateQueue();
    printLine(" ");
  }
}
