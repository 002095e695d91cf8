// The load's reading of a parameter file, up to the point where a channel's
// queue would be opened: the file is read, stripped of comments and cut into
// ChannelDefinitions, and each is tokenized, paired and validated. keldrin's
// check reads the same file: it must report an error exactly when the load
// fails, and its first error must be the load's. And keldrin's export must
// write each message the load would put back as a definition.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/x_argument_parser.h"
#include "base/x_exception.h"
#include "channel_export.h"
#include "load/channel_problems.h"
#include "load/channel_settings.h"
#include "load/parameter_file.h"
#include "parameter_file_check.h"
#include "state/keldrin_state_data.h"
#include "state/state_data_trace.h"
#include "support/trace_file_restorer.h"

namespace {

const char kQueueManagerName[] = "FUZZ.QM";

// Reading the messages back appends to the machine's trace file; the run
// leaves it as it found it.
const TraceFileRestorer kTraceFile(kStateDataTracePath, TraceFileRestorer::Lock::kNone);

std::string scratchFile() {
  char path[] = "/tmp/parameter-file-fuzz-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) std::abort();
  close(fd);
  return path;
}

// Reads every ChannelDefinition as the load does; the text of the error that
// would end the load, if any.
std::optional<std::string> loadError(const std::string& path) {
  std::optional<std::string> firstError;
  try {
    X_ArgumentParser parameterFile = parameterParser();
    readParameterFile(parameterFile, path);
    X_ArgumentParser definition = parameterParser();
    ThrowFirstError problems;
    for (const std::string& text : channelDefinitionTexts(parameterFile)) {
      KeldrinStateData record;
      std::string channel;
      try {
        readChannelDefinitionText(definition, text);
        readChannelSettings(definition, kQueueManagerName, channel, record, problems);
        // What the load would put must read back as what was validated.
        const std::string message = record.format();
        KeldrinStateData readBack;
        readBack.parse(message.data(), message.size());
        if (readBack.format() != message) std::abort();
        // keldrin export writes every message a load puts back as a
        // definition that puts it again.
        if (exportChannel(channel, message, kQueueManagerName).lines.empty()) {
          std::abort();
        }
      } catch (const X_Exception& error) {
        // The load stops here; the later definitions are read for coverage.
        if (!firstError) firstError = error.text();
      }
    }
  } catch (const X_Exception& error) {
    firstError = error.text();
  }
  return firstError;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = scratchFile();
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) std::abort();
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  const std::optional<std::string> error = loadError(path);
  const ParameterFileCheck check = checkParameterFile(path, kQueueManagerName);
  if (error.has_value() != (check.errorCount() > 0)) std::abort();
  for (const Diagnostic& diagnostic : check.diagnostics) {
    if (diagnostic.line < 0) std::abort();
    if (!diagnostic.error) continue;
    if (diagnostic.text != *error) std::abort();
    break;
  }
  return 0;
}
