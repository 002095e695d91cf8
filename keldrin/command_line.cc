#include "command_line.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "base/x_exception.h"
#include "check_command.h"
#include "exit_status.h"
#include "export_command.h"
#include "status_command.h"

namespace {

// CLI11 knows only one-letter short options; "-pf" is kept as the program
// spells it by naming the long option instead. CLI11 takes the arguments
// last first.
std::vector<std::string> spelledArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = argc - 1; i > 0; --i) {
    const std::string argument = argv[i];
    arguments.push_back(argument == "-pf" ? "--parameter-file" : argument);
  }
  return arguments;
}

// -m QM, and either -pf FILE or channel names.
void addChannelChoice(CLI::App* command, std::string& queueManager, std::string& parameterFile,
                      std::vector<std::string>& channels) {
  command->add_option("-m,--queue-manager", queueManager,
                      "Queue manager (default: the default queue manager)");
  CLI::Option_group* choice = command->add_option_group("channels");
  choice->add_option("--parameter-file", parameterFile,
                     "-pf FILE: the channels of this parameter file, compared with what its "
                     "load would put");
  choice->add_option("CHANNEL", channels, "Channel name");
  choice->require_option(1);
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  CLI::App app{
      "keldrin: checks parameter files of the KELDRIN security exit, shows the state of its\n"
      "channels' state queues and exports what is loaded as a parameter file."};
  app.name("keldrin");
  app.set_version_flag("--version", std::string("keldrin ") + KELDRIN_VERSION);
  app.footer(
      "Exit status: 0 when all is well; 1 for a finding (a problem in a file, a missing,\n"
      "broken, duplicated or drifted channel) or a failure; 2 for a wrong command line.");
  app.require_subcommand(1);

  std::function<int()> run;

  CheckOptions check;
  CLI::App* checkCommand = app.add_subcommand(
      "check",
      "Read parameter files as a load would, without a queue manager, and report every "
      "problem as FILE:LINE: error|warning: TEXT");
  checkCommand->add_option("FILE", check.files, "Parameter file")->required();
  checkCommand->add_flag("--strict", check.strict, "Warnings count as problems (exit status 1)");
  checkCommand->callback([&] { run = [&] { return runCheck(check); }; });

  StatusOptions status;
  CLI::App* statusCommand = app.add_subcommand(
      "status",
      "Show what each channel's state queue holds, browsing only: nothing is created "
      "or changed");
  addChannelChoice(statusCommand, status.queueManager, status.parameterFile, status.channels);
  statusCommand->add_flag("--json", status.json, "One JSON object per channel per line");
  statusCommand->callback([&] { run = [&] { return runStatus(status); }; });

  ExportOptions exportOptions;
  CLI::App* exportCommand = app.add_subcommand(
      "export", "Print a parameter file that reproduces each channel's Bootstrap message");
  addChannelChoice(exportCommand, exportOptions.queueManager, exportOptions.parameterFile,
                   exportOptions.channels);
  exportCommand->callback([&] { run = [&] { return runExport(exportOptions); }; });

  std::vector<std::string> arguments = spelledArguments(argc, argv);
  try {
    app.parse(arguments);
  } catch (const CLI::ParseError& e) {
    const int status = app.exit(e);
    return status == 0 ? kExitClean : kExitUsage;
  }
  try {
    return run();
  } catch (const X_Exception& failure) {
    // A connection or a queue manager that fails the run.
    std::cerr << "keldrin: " << failure.text() << "\n";
    return kExitFindings;
  }
}
