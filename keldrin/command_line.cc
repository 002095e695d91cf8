#include "command_line.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "apply_command.h"
#include "base/x_exception.h"
#include "check_command.h"
#include "exit_status.h"
#include "export_command.h"
#include "plan_command.h"
#include "status_command.h"

namespace {

// CLI11 knows only one-letter short options; "-pf" and "-qm" are kept as
// the program spells them by naming the long options instead. CLI11 takes
// the arguments last first.
std::vector<std::string> spelledArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = argc - 1; i > 0; --i) {
    const std::string argument = argv[i];
    if (argument == "-pf") {
      arguments.push_back("--parameter-file");
    } else if (argument == "-qm") {
      arguments.push_back("--queue-manager");
    } else {
      arguments.push_back(argument);
    }
  }
  return arguments;
}

void addQueueManager(CLI::App* command, std::string& queueManager) {
  command->add_option("-m,--queue-manager", queueManager,
                      "-m QM, --queue-manager QM or -qm QM: the queue manager (default: the "
                      "default queue manager)");
}

// -pf FILE [-m QM] [--wait SECONDS]: what plan and apply share.
void addPlanOptions(CLI::App* command, PlanOptions& plan) {
  command->add_option("--parameter-file", plan.parameterFile, "-pf FILE: the parameter file")
      ->required();
  addQueueManager(command, plan.queueManager);
  command
      ->add_option_function<int>(
          "--wait", [&plan](int seconds) { plan.wait = std::chrono::seconds(seconds); },
          "Seconds to wait for the command server's list of channels (default 5)")
      ->check(CLI::Range(1, 3600));
}

// -m QM, and either -pf FILE or channel names.
void addChannelChoice(CLI::App* command, std::string& queueManager, std::string& parameterFile,
                      std::vector<std::string>& channels) {
  addQueueManager(command, queueManager);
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

  PlanOptions plan;
  CLI::App* planCommand = app.add_subcommand(
      "plan",
      "Read the whole parameter file, then show per channel what its load would do: new, "
      "changed (each field: queue value -> file value), unchanged, or not in file (loaded on "
      "the queue manager, absent from the file). Browses only: nothing is changed");
  addPlanOptions(planCommand, plan);
  planCommand->add_flag("--json", plan.json, "One JSON object per channel per line");
  planCommand->callback([&] { run = [&] { return runPlan(plan); }; });

  ApplyOptions apply;
  CLI::App* applyCommand = app.add_subcommand(
      "apply",
      "Plan as keldrin plan does, then load only the new and changed channels, each as "
      "dazudezuviv -l loads it; unchanged channels and their Volatile messages are left alone, "
      "and the queues of channels not in the file are listed, never removed");
  addPlanOptions(applyCommand, apply.plan);
  applyCommand->add_flag("--keep-going", apply.keepGoing,
                         "Go on after a channel that fails (default: stop there)");
  applyCommand->add_flag("--all", apply.all, "Load every channel of the file, changed or not");
  applyCommand->callback([&] { run = [&] { return runApply(apply); }; });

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
    return app.got_subcommand(planCommand) || app.got_subcommand(applyCommand) ? kExitUnreadable
                                                                               : kExitFindings;
  }
}
