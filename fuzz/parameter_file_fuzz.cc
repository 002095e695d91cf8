// The load's reading of a parameter file, up to the point where a channel's
// queue would be opened: the file is read, stripped of comments and cut into
// ChannelDefinitions, and each is tokenized, paired and validated.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "base/x_argument_parser.h"
#include "base/x_exception.h"
#include "load/channel_definition.h"
#include "load/load_run.h"
#include "mq/queue_manager_connection.h"
#include "mq/state_queue.h"
#include "state/keldrin_state_data.h"

namespace {

std::string scratchFile() {
  char path[] = "/tmp/parameter-file-fuzz-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) std::abort();
  close(fd);
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The summary lines would flood the fuzzer's output.
  if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = scratchFile();
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  QueueManagerConnection connection;
  StateQueue stateQueue(connection, "KELDRIN.MODEL.QUEUE");
  KeldrinStateData record;
  try {
    X_ArgumentParser parameterFile(1, '#');
    parameterFile.loadFromFile(path, std::string(kChannelParametersName));
    parameterFile.setNameValuePairs(true, true);
    std::vector<std::string> definitions;
    parameterFile.getValues(kChannelParametersName, definitions);
    X_ArgumentParser definition(1, '#');
    for (const std::string& text : definitions) {
      definition.resetParser();
      record.reset();
      try {
        definition.loadFromString(text);
        definition.setNameValuePairs(true, true);
        readChannelDefinition(definition, stateQueue, record, "FUZZ.QM");
        // What the load would put must read back as what was validated.
        const std::string message = record.format();
        KeldrinStateData readBack;
        readBack.parse(message.data(), message.size());
        if (readBack.format() != message) std::abort();
      } catch (const X_Exception&) {
      }
    }
  } catch (const X_Exception&) {
  }
  return 0;
}
