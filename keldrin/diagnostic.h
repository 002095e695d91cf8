// One finding about a parameter file, printed in the compilers' form
// "FILE:LINE: error: TEXT" (or "FILE: error: TEXT" for the file as a whole).
#pragma once

#include <string>

struct Diagnostic {
  // 1 and up; 0 for the file as a whole.
  int line = 0;
  bool error = true;
  std::string text;
};

std::string formatDiagnostic(const std::string& fileName, const Diagnostic& diagnostic);
