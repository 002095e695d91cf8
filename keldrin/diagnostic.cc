/*
 * Formats a Diagnostic as FILE:LINE: error|warning: TEXT, leaving out LINE when it is 0.
 */
#include "diagnostic.h"

std::string formatDiagnostic(const std::string& fileName, const Diagnostic& diagnostic) {
  std::string text = fileName;
  if (diagnostic.line > 0) text += ":" + std::to_string(diagnostic.line);
  text += diagnostic.error ? ": error: " : ": warning: ";
  return text + diagnostic.text;
}
