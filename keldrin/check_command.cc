/*
 * Runs keldrin check. Each file is read with an empty queue manager name and every diagnostic is
 * printed. A summary line follows unless the file could not be read at all. The exit status is 1
 * when any file has errors, or has warnings under --strict.
 */
#include "check_command.h"

#include "base/print_line.h"
#include "exit_status.h"
#include "parameter_file_check.h"

namespace {

std::string counted(size_t count, const std::string& what) {
  // For example, 1 gives "1 error" and 0 gives "0 warnings".
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

std::string summary(const std::string& fileName, const ParameterFileCheck& check) {
  std::string text =
      fileName + ": " + counted(check.definitions.size(), "channel definition") + ", ";
  if (check.diagnostics.empty()) return text + "no problems";
  return text + counted(check.errorCount(), "error") + ", " +
         counted(check.warningCount(), "warning");
}

}  // namespace

int runCheck(const CheckOptions& options) {
  bool findings = false;
  for (const std::string& fileName : options.files) {
    // The queue manager is not known here; the default log file names are
    // checked as though its name were empty.
    const ParameterFileCheck check =
        checkParameterFile(fileName == "-" ? "/dev/stdin" : fileName, "");
    for (const Diagnostic& diagnostic : check.diagnostics) {
      printLine(formatDiagnostic(fileName, diagnostic));
    }
    // Errors with no definitions mean the file could not be read; its diagnostics already say why,
    // so no summary is printed.
    const bool unreadable = check.definitions.empty() && check.errorCount() > 0;
    if (!unreadable) printLine(summary(fileName, check));
    // Every file is checked even after one has findings; the result collects them all.
    findings = findings || check.errorCount() > 0 || (options.strict && check.warningCount() > 0);
  }
  return findings ? kExitFindings : kExitClean;
}
