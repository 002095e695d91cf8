// The keldrin command line: parses it and runs the subcommand it names.
#pragma once

// The process exit status.
int runCommandLine(int argc, char** argv);
