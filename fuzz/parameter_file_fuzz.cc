// The load's reading of a parameter file, up to the point where a channel's
// queue would be opened: the file is read, stripped of comments and cut into
// ChannelDefinitions, and each is tokenized, paired and validated. keldrin's
// check reads the same file: it must report an error exactly when the load
// fails, and the load's error must be among its errors. And keldrin's export must
// write each message the load would put back as a definition.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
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

// The load's way, where a queue manager refuses the state queue's name: the
// definition is read to its end, and the open then ends the load.
class RefusedAtOpen : public ThrowFirstError {
 public:
  void refused(const std::string&, const ProblemPlace&) override { refused_ = true; }
  bool takeRefused() { return std::exchange(refused_, false); }

 private:
  bool refused_ = false;
};

// The error that would end the load, if any. `text` is empty where only the
// queue manager could say it: a state-queue name it refuses.
struct LoadError {
  std::string text;
};

// Reads every ChannelDefinition as the load does.
std::optional<LoadError> loadError(const std::string& path) {
  std::optional<LoadError> firstError;
  try {
    X_ArgumentParser parameterFile = parameterParser();
    readParameterFile(parameterFile, path);
    X_ArgumentParser definition = parameterParser();
    RefusedAtOpen problems;
    for (const std::string& text : channelDefinitionTexts(parameterFile)) {
      KeldrinStateData record;
      std::string channel;
      try {
        readChannelDefinitionText(definition, text);
        readChannelSettings(definition, kQueueManagerName, channel, record, problems);
        if (problems.takeRefused() && !firstError) firstError = LoadError{};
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
        problems.takeRefused();
        if (!firstError) firstError = LoadError{error.text()};
      }
    }
  } catch (const X_Exception& error) {
    firstError = LoadError{error.text()};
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

  const std::optional<LoadError> error = loadError(path);
  const ParameterFileCheck check = checkParameterFile(path, kQueueManagerName);
  if (error.has_value() != (check.errorCount() > 0)) std::abort();
  // The check lists its errors in line order, the load meets them in its
  // own: the load's error is one of the check's.
  bool loadErrorListed = !error.has_value() || error->text.empty();
  for (const Diagnostic& diagnostic : check.diagnostics) {
    if (diagnostic.line < 0) std::abort();
    if (diagnostic.error && !loadErrorListed) {
      loadErrorListed = diagnostic.text == withoutLoadLabel(error->text);
    }
  }
  if (!loadErrorListed) std::abort();
  return 0;
}
