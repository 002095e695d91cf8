#include <exception>
#include <iostream>

#include "command_line.h"
#include "exit_status.h"

// Runs the command line. Any std::exception that escapes is printed and gives the findings exit
// status.
int main(int argc, char** argv) {
  try {
    return runCommandLine(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "keldrin: " << e.what() << "\n";
    return kExitFindings;
  }
}
