// The lqm command line: parses it and runs the command it names.
#pragma once

namespace lqm {

// The process exit status.
int runCommandLine(int argc, char** argv);

}  // namespace lqm
