/*
 * Builds the CLI11 application with the subcommands check, status, export, plan, apply and help,
 * and runs the one that is named. Options write into local option structs that live for the whole
 * function. Each subcommand callback only stores a closure in `run`, so the work starts after
 * parsing has succeeded. An unknown first word is caught before CLI11 so that a nearby command can
 * be suggested. Parse errors exit with 2, and an X_Exception thrown while running exits with 3.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apply_command.h"
#include "base/x_exception.h"
#include "check_command.h"
#include "exit_status.h"
#include "export_command.h"
#include "parameter_name_suggestion.h"
#include "plan_command.h"
#include "status_command.h"

namespace {

// help must stay last: the help command's IsMember check leaves it out through end() - 1.
const std::vector<std::string_view> kCommands = {"check", "status", "export",
                                                 "plan",  "apply",  "help"};

// CLI11 knows only one-letter short options; "-pf" and "-qm" are kept as
// the program spells them by naming the long options instead. CLI11 takes
// the arguments last first.
std::vector<std::string> spelledArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  // Walks from the last argument down to index 1, skipping the program name. For example, "keldrin
  // status -pf f.ini" becomes ["f.ini", "--parameter-file", "status"]. Only whole words are
  // replaced, so "-pffile" passes through as it is.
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
  // "-qm" reaches this option through spelledArguments.
  command->add_option("-m,--queue-manager", queueManager,
                      "-m QM, --queue-manager QM or -qm QM: the queue manager (default: the "
                      "default queue manager)");
}

void addWait(CLI::App* command, std::chrono::seconds& wait) {
  // The lambda writes into the options struct by reference; without --wait the struct's default
  // stays. Range rejects 0, negative values and values above an hour.
  command
      ->add_option_function<int>(
          "--wait", [&wait](int seconds) { wait = std::chrono::seconds(seconds); },
          "Seconds to wait for the command server's list of channels (default 5)")
      ->check(CLI::Range(1, 3600));
}

// Exactly one of -pf FILE, --all and channel names.
void addChannelChoice(CLI::App* command, const std::string& fileHelp, std::string& parameterFile,
                      bool& all, std::vector<std::string>& channels) {
  CLI::Option_group* choice = command->add_option_group("channels");
  choice->add_option("--parameter-file", parameterFile, "-pf FILE: " + fileHelp);
  choice->add_flag("--all", all,
                   "Every channel the queue manager holds, listed by its command server");
  choice->add_option("CHANNEL", channels, "Channel name");
  // Exactly one option of the group: -pf with a channel name, or none at all, is a parse error and
  // exits with 2.
  choice->require_option(1);
}

// -pf FILE [-m QM] [--wait SECONDS]: what plan and apply share.
void addPlanOptions(CLI::App* command, PlanOptions& plan) {
  // plan and apply always take a file and have no --all or channel choice; -pf reaches this option
  // through spelledArguments.
  command->add_option("--parameter-file", plan.parameterFile, "-pf FILE: the parameter file")
      ->required();
  addQueueManager(command, plan.queueManager);
  addWait(command, plan.wait);
}

// The known command nearest to a word that is none, for the error line.
std::optional<std::string> unknownCommand(int argc, char** argv, std::string& suggestion) {
  // A missing word, or an option such as --help or --version, is left for CLI11 to handle.
  if (argc < 2 || argv[1][0] == '-') return std::nullopt;
  const std::string word = argv[1];
  for (std::string_view command : kCommands) {
    if (word == command) return std::nullopt;
  }
  // When closestName finds nothing the suggestion stays empty, and the error line has no "did you
  // mean".
  suggestion = closestName(word, kCommands, 2).value_or("");
  return word;
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  std::string suggestion;
  if (const std::optional<std::string> word = unknownCommand(argc, argv, suggestion)) {
    std::cerr << "keldrin: unknown command '" << *word << "'"
              << (suggestion.empty() ? "" : "; did you mean '" + suggestion + "'?") << "\n"
              << "keldrin: 'keldrin help' lists the commands\n";
    // Returns before CLI11 parses anything, so only this message is printed.
    return kExitUsage;
  }

  CLI::App app{
      "keldrin: checks parameter files of the KELDRIN security exit, shows the state of its\n"
      "channels' state queues, plans and applies a load of only what changed, and exports\n"
      "what is loaded as a parameter file."};
  app.name("keldrin");
  app.set_version_flag("--version", std::string("keldrin ") + KELDRIN_VERSION);
  app.footer(
      "Exit status: 0 when all is well; 1 for a finding (a problem in a file, a missing,\n"
      "broken, duplicated, drifted or failed channel); 2 for a wrong command line; 3 when the\n"
      "queue manager or a file cannot be read. 'keldrin COMMAND --help' shows a command's\n"
      "options.");
  // Exactly one subcommand; none is a ParseError and exits with 2.
  app.require_subcommand(1);

  // Set by the callback of the one subcommand parsed.
  std::function<int()> run;

  CheckOptions check;
  CLI::App* checkCommand = app.add_subcommand(
      "check",
      "Read parameter files as a load would, without a queue manager, and report every "
      "problem as FILE:LINE: error|warning: TEXT");
  checkCommand->add_option("FILE", check.files, "Parameter file; - reads standard input")
      ->required();
  checkCommand->add_flag("--strict", check.strict, "Warnings count as problems (exit status 1)");
  // Storing the closure moves the work out of the parse try block, so its X_Exception is caught by
  // the run block below instead.
  checkCommand->callback([&] { run = [&] { return runCheck(check); }; });

  StatusOptions status;
  CLI::App* statusCommand = app.add_subcommand(
      "status",
      "Show what each channel's state queue holds, browsing only: nothing is created "
      "or changed");
  addQueueManager(statusCommand, status.queueManager);
  addChannelChoice(statusCommand,
                   "the channels of this parameter file, compared with what its load would put; "
                   "channels the queue manager holds but the file lacks are a finding",
                   status.parameterFile, status.all, status.channels);
  addWait(statusCommand, status.wait);
  statusCommand->add_flag("--json", status.json, "One JSON object per channel per line");
  statusCommand
      ->add_option_function<std::string>(
          "--fail-on",
          [&status](const std::string& state) {
            // IsMember has already limited the value to warn or max, so anything but "max" is
            // "warn"; without --fail-on, failOn keeps its default.
            status.failOn = state == "max" ? ConnectionState::kMax : ConnectionState::kWarn;
          },
          "warn|max: a channel at its warning level (or beyond), or at its maximum, is a "
          "finding (default: the state is shown, not judged)")
      ->check(CLI::IsMember({"warn", "max"}));
  statusCommand->add_flag("--problems", status.problems, "Only the channels with findings");
  statusCommand->add_flag("--wide", status.wide,
                          "Every column, and the reasons behind the findings below the table "
                          "(default: on standard error)");
  statusCommand->add_flag("--no-headers", status.noHeaders, "No heading line");
  statusCommand->callback([&] { run = [&] { return runStatus(status); }; });

  ExportOptions exportOptions;
  CLI::App* exportCommand = app.add_subcommand(
      "export", "Print a parameter file that reproduces each channel's Bootstrap message");
  addQueueManager(exportCommand, exportOptions.queueManager);
  addChannelChoice(exportCommand, "the channels of this parameter file, in its order",
                   exportOptions.parameterFile, exportOptions.all, exportOptions.channels);
  addWait(exportCommand, exportOptions.wait);
  exportCommand->add_flag("--header", exportOptions.header,
                          "A first comment line with the queue manager and the time");
  exportCommand->callback([&] { run = [&] { return runExport(exportOptions); }; });

  PlanOptions plan;
  CLI::App* planCommand = app.add_subcommand(
      "plan",
      "Show per channel what a load of the parameter file would do: new, changed (queue value "
      "-> file value), unchanged, or not in file; nothing is changed");
  addPlanOptions(planCommand, plan);
  planCommand->add_flag("--json", plan.json, "One JSON object per channel per line");
  planCommand->callback([&] { run = [&] { return runPlan(plan); }; });

  ApplyOptions apply;
  CLI::App* applyCommand = app.add_subcommand(
      "apply",
      "Load only the new and changed channels of the parameter file, as dazudezuviv -l loads "
      "them; the others keep their Volatile messages, and no queue is removed");
  addPlanOptions(applyCommand, apply.plan);
  applyCommand->add_flag("--keep-going", apply.keepGoing,
                         "Go on after a channel that fails (default: stop there)");
  applyCommand->add_flag("--all", apply.all, "Load every channel of the file, changed or not");
  applyCommand->callback([&] { run = [&] { return runApply(apply); }; });

  std::vector<std::string> helpOf;
  CLI::App* helpCommand =
      app.add_subcommand("help", "Show the commands, or with a command's name its options");
  helpCommand->add_option("COMMAND", helpOf, "A command")
      ->check(CLI::IsMember(std::vector<std::string>(kCommands.begin(), kCommands.end() - 1)));
  helpCommand->callback([&] {
    run = [&] {
      // help() would follow the parsed subcommand, which is this one.
      CLI::App* about = helpOf.empty() ? &app : app.get_subcommand(helpOf.front());
      std::cout << about->get_formatter()->make_help(
          about, helpOf.empty() ? "keldrin" : "keldrin " + about->get_name(),
          CLI::AppFormatMode::Normal);
      return kExitClean;
    };
  });

  // Built in reverse, because CLI11 takes a vector of arguments last first.
  std::vector<std::string> arguments = spelledArguments(argc, argv);
  try {
    app.parse(arguments);
  } catch (const CLI::CallForHelp& e) {
    // CLI11's help and version exceptions derive from ParseError, so they are caught first;
    // app.exit prints the help or version and returns its code.
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "keldrin: " << e.what() << "\n"
              << "keldrin: 'keldrin help' lists the commands, 'keldrin COMMAND --help' a "
                 "command's options\n";
    return kExitUsage;
  }
  try {
    // Exceptions other than X_Exception pass on to main.
    return run();
  } catch (const X_Exception& failure) {
    // The queue manager (or its command server) that cannot be read.
    std::cerr << "keldrin: " << failure.text() << "\n";
    return kExitUnreadable;
  }
}
