// The reader of the state-data text, as the display meets it in a message
// that anyone may have put on a state queue.
#include <cstdint>
#include <string>

#include "base/x_exception.h"
#include "state/keldrin_state_data.h"
#include "state/state_data_text.h"
#include "state/state_data_trace.h"
#include "support/trace_file_restorer.h"

namespace {

// Every read appends a line to the machine's trace file. The run leaves it as
// it found it, and puts it back now and then so that a long run does not fill
// the disk with it.
const TraceFileRestorer kTraceFile(kStateDataTracePath, TraceFileRestorer::Lock::kNone);

void trimTraceFile() {
  static unsigned long calls = 0;
  if (++calls % 100000 == 0) kTraceFile.restore();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  trimTraceFile();
  const char* text = reinterpret_cast<const char*>(data);

  KeldrinStateData record;
  std::string error;
  // Whatever the message holds, no NUL byte reaches an error text or a field
  // that the display prints.
  if (parseStateData(record, text, size, error) != 0) {
    if (error.empty() || error.size() > kMaxStateDataErrorLength) std::abort();
    if (error.find('\0') != std::string::npos) std::abort();
  } else {
    // A text that reads must read back the same after it is written again.
    const std::string written = formatStateData(record, 'B');
    if (written.size() > kMaxStateDataTextLength) std::abort();
    if (written.find('\0') != std::string::npos) std::abort();
    KeldrinStateData again;
    if (parseStateData(again, written.data(), written.size(), error) != 0) std::abort();
    if (formatStateData(again, 'B') != written) std::abort();
  }

  try {
    record.parse(text, size);
  } catch (const X_Exception& exception) {
    if (exception.code() != 8 || exception.text().empty()) std::abort();
    if (exception.text().find('\0') != std::string::npos) std::abort();
  }
  return 0;
}
