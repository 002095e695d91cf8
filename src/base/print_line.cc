#include "base/print_line.h"

#include <iostream>

void printLine(std::string_view text) {
  std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
  std::cout << '\n' << std::flush;
}
