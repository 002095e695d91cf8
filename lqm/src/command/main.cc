/*
 * Runs the command line and prints any standard exception that escapes as a failure line.
 */
#include <exception>

#include "command_line.h"
#include "command_output.h"

int main(int argc, char** argv) {
  try {
    return lqm::runCommandLine(argc, argv);
  } catch (const std::exception& e) {
    return lqm::fail(e.what());
  }
}
