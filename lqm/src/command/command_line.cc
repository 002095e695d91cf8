/*
 * Builds the lqm command line with CLI11. Each subcommand's callback stores a closure in `run`,
 * and runCommandLine calls it only after a successful parse. Subcommands share the variables
 * `name`, `queue`, `json` and `manager`, which works because exactly one subcommand is required.
 * Help and version exit through app.exit. An unknown command gets a suggestion, and any other
 * parse error prints one line and returns kExitUsage.
 */
#include "command_line.h"

#include <CLI/CLI.hpp>
#include <functional>
#include <iostream>

#include "closest_command.h"
#include "command_output.h"
#include "commands.h"
#include "queue_definition.h"

namespace lqm {
namespace {

// The -m option may stand before the command or after it.
CLI::App* addCommand(CLI::App& app, const std::string& name, const std::string& description) {
  CLI::App* command = app.add_subcommand(name, description);
  // Options the subcommand does not know fall through to the parent, so -m is accepted after the
  // command as well.
  command->fallthrough();
  return command;
}

// Two flags of which at most one may be given; the result says which, if any.
void addSwitchPair(CLI::App* command, const std::string& on, const std::string& off,
                   const std::string& what, std::optional<bool>* value) {
  CLI::Option* onFlag = command->add_flag_callback(
      on, [value] { *value = true; }, what + " inhibited");
  CLI::Option* offFlag = command->add_flag_callback(
      off, [value] { *value = false; }, what + " allowed");
  // Giving both flags is a parse error. Giving neither leaves *value untouched, so that attribute
  // is not changed.
  onFlag->excludes(offFlag);
}

// A whole number from `low` to `high`, named N in the help, whose text tells
// the range in words: CLI11's own range reads badly for large bounds.
CLI::Option* addNumber(CLI::App* command, const std::string& name, int64_t low, int64_t high,
                       const std::string& description, auto& value) {
  // `auto& value` lets the same helper fill an int64_t or a std::optional<int64_t>. Blanking the
  // Range description leaves the help text as the only statement of the bounds, so the text must
  // match low and high. For example, --repeat 0 fails because low is 1.
  return command->add_option(name, value, description)
      ->type_name("N")
      ->check(CLI::Range(low, high).description(""));
}

// Exactly one of two options. Checked here rather than by CLI11's option
// groups, whose help shows empty lines and headings for them.
void requireOneOf(const CLI::Option* first, const CLI::Option* second) {
  // count() is the number of times an option was given. Neither option throws RequiredError; both,
  // e.g. --data with --data-file, throw ExcludesError. Both derive from CLI::ParseError, so a
  // throw from a callback lands in the catch below.
  if (first->count() + second->count() == 0) {
    throw CLI::RequiredError(first->get_name() + " or " + second->get_name());
  }
  if (first->count() > 0 && second->count() > 0) {
    throw CLI::ExcludesError(first->get_name(), second->get_name());
  }
}

}  // namespace

int runCommandLine(int argc, char** argv) {
  CLI::App app{
      "lqm: the local queue manager. Creates and administers queue managers, their queues\n"
      "and messages, kept under the data root $LQM_ROOT (default $HOME/.local/share/lqm)."};
  app.name("lqm");
  app.footer(
      "Exit status: 0 on success; 1 when the command fails and 2 for a wrong command line,\n"
      "each with one line on standard error.");
  // Exactly one subcommand must be given. That guarantees one callback has set `run` before the
  // call at the end; an empty std::function would throw when called.
  app.require_subcommand(1);
  std::string manager;
  app.add_option("-m,--queue-manager", manager,
                 "Queue manager of the queue commands (default: the default queue manager)")
      ->type_name("QMGR");
  // LQM_VERSION must expand to a string literal, since it is joined to "lqm " at compile time.
  app.set_version_flag("--version", "lqm " LQM_VERSION);

  // Filled by the chosen subcommand's callback. The closures capture locals by reference, which
  // stay alive until run() returns.
  std::function<int()> run;
  // Shared by create, set-default, delete, start and stop; only one of them runs.
  std::string name;

  bool makeDefault = false;
  bool shared = false;
  CLI::App* create = addCommand(app, "create", "Create a queue manager (running)");
  create->add_option("QMGR", name, "Queue manager name (1-48 of A-Z a-z 0-9 . / _ %)")->required();
  create->add_flag("--default", makeDefault, "Also make it the default queue manager");
  create->add_flag("--shared", shared,
                   "Give what is made to the data root's group, which may read and write it");
  create->callback([&] { run = [&] { return createManagerCommand(name, makeDefault, shared); }; });

  CLI::App* setDefault =
      addCommand(app, "set-default", "Make an existing queue manager the default one");
  setDefault->add_option("QMGR", name, "Queue manager name")->required();
  setDefault->callback([&] { run = [&] { return setDefaultManagerCommand(name); }; });

  CLI::App* remove = addCommand(app, "delete", "Delete a queue manager, its queues and messages");
  remove->add_option("QMGR", name, "Queue manager name")->required();
  remove->callback([&] { run = [&] { return deleteManagerCommand(name); }; });

  CLI::App* list = addCommand(app, "list", "List the queue managers, the default one marked");
  list->callback([&] { run = [] { return listManagersCommand(); }; });

  CLI::App* start = addCommand(app, "start", "Start a queue manager: it accepts connections");
  start->add_option("QMGR", name, "Queue manager name")->required();
  start->callback([&] { run = [&] { return setManagerRunningCommand(name, true); }; });

  CLI::App* stop = addCommand(app, "stop", "Stop a queue manager: connects fail with 2059");
  stop->add_option("QMGR", name, "Queue manager name")->required();
  stop->callback([&] { run = [&] { return setManagerRunningCommand(name, false); }; });

  DefineRequest define;
  // Parsed apart and copied into define.maxDepth by the callback, which runs after the
  // subcommand's options are filled. An absent option leaves it empty.
  std::optional<int64_t> defineDepth;
  CLI::App* defineCommand = addCommand(app, "define", "Define a local (or model) queue");
  defineCommand->add_option("QUEUE", define.queue, "Queue name (1-48 of A-Z a-z 0-9 . / _ %)")
      ->required();
  CLI::Option* modelFlag = defineCommand->add_flag("--model", define.model, "Define a model queue");
  defineCommand
      ->add_flag("--temporary", define.temporary,
                 "The queues made from the model are temporary dynamic: removed with their "
                 "messages when the open that made one ends")
      ->needs(modelFlag);
  // The help states the bounds in words, so it has to stay in step with kLargestMaxDepth and
  // kLargestMaxMsgLength.
  addNumber(defineCommand, "--max-depth", 0, kLargestMaxDepth,
            "Maximum depth, 0 to 999999999 (default 5000)", defineDepth);
  addNumber(defineCommand, "--max-msg-length", 0, kLargestMaxMsgLength,
            "Maximum message length in bytes, 0 to 104857600 (default 4194304)",
            define.maxMsgLength);
  defineCommand->add_flag("--put-inhibited", define.putInhibited, "Puts are inhibited");
  defineCommand->add_flag("--get-inhibited", define.getInhibited, "Gets and browses are inhibited");
  defineCommand->callback([&] {
    define.maxDepth = defineDepth;
    run = [&] { return defineQueueCommand(manager, define); };
  });

  AlterRequest alter;
  // Same pattern as defineDepth: empty when --max-depth is not given.
  std::optional<int64_t> alterDepth;
  CLI::App* alterCommand = addCommand(app, "alter", "Change a queue's attributes");
  alterCommand->add_option("QUEUE", alter.queue, "Queue name")->required();
  addNumber(alterCommand, "--max-depth", 0, kLargestMaxDepth, "Maximum depth, 0 to 999999999",
            alterDepth);
  addNumber(alterCommand, "--max-msg-length", 0, kLargestMaxMsgLength,
            "Maximum message length in bytes, 0 to 104857600", alter.maxMsgLength);
  addSwitchPair(alterCommand, "--put-inhibited", "--put-enabled", "Puts", &alter.putInhibited);
  addSwitchPair(alterCommand, "--get-inhibited", "--get-enabled", "Gets and browses",
                &alter.getInhibited);
  alterCommand->callback([&] {
    alter.maxDepth = alterDepth;
    run = [&] { return alterQueueCommand(manager, alter); };
  });

  // Shared by remove, browse, clear and hold.
  std::string queue;
  CLI::App* removeQueue = addCommand(app, "remove", "Delete a queue and its messages");
  removeQueue->add_option("QUEUE", queue, "Queue name")->required();
  removeQueue->callback([&] { run = [&] { return removeQueueCommand(manager, queue); }; });

  // Shared by queues and browse.
  bool json = false;
  CLI::App* queues = addCommand(app, "queues", "List the queues with type, depth and attributes");
  queues->add_flag("--json", json, "One JSON object per line");
  queues->callback([&] { run = [&] { return listQueuesCommand(manager, json); }; });

  PutRequest put;
  CLI::App* putCommandLine =
      addCommand(app, "put", "Put a message (format MQSTR, persistent unless told otherwise)");
  putCommandLine->add_option("QUEUE", put.queue, "Queue name")->required();
  // The Option pointers are kept so that the callback can check that exactly one form of each was
  // given.
  CLI::Option* correlText =
      putCommandLine
          ->add_option("--correl-id", put.correlIdText,
                       "Correlation id text, zero-padded or cut to 24 bytes (this or "
                       "--correl-id-hex is required)")
          ->type_name("TEXT");
  CLI::Option* correlHex =
      putCommandLine
          ->add_option("--correl-id-hex", put.correlIdHex,
                       "Correlation id in hex, up to 48 digits, zero-padded to 24 bytes")
          ->type_name("HEX");
  CLI::Option* dataText =
      putCommandLine
          ->add_option("--data", put.data, "Message data (this or --data-file is required)")
          ->type_name("TEXT");
  CLI::Option* dataFile =
      putCommandLine
          ->add_option("--data-file", put.dataFile, "File whose bytes are the message data")
          ->type_name("FILE");
  putCommandLine->add_flag("--non-persistent", put.nonPersistent, "Put a non-persistent message");
  // The help's "10000 at a time" matches QueueManager::kMaxUncommittedMessages.
  addNumber(putCommandLine, "--repeat", 1, kLargestMaxDepth,
            "Put N copies, 1 to 999999999, committed 10000 at a time", put.repeat);
  putCommandLine->callback([&] {
    requireOneOf(correlText, correlHex);
    requireOneOf(dataText, dataFile);
    run = [&] { return putCommand(manager, put); };
  });

  CLI::App* browse = addCommand(app, "browse", "Show every message in queue order");
  browse->add_option("QUEUE", queue, "Queue name")->required();
  browse->add_flag("--json", json, "One JSON object per line");
  browse->callback([&] { run = [&] { return browseCommand(manager, queue, json); }; });

  CLI::App* clear = addCommand(app, "clear", "Remove every message of a queue");
  clear->add_option("QUEUE", queue, "Queue name")->required();
  clear->callback([&] { run = [&] { return clearQueueCommand(manager, queue); }; });

  // -1 is reachable only as the default, since the range starts at 0; holdCommand treats a
  // negative count as holding until killed. The upper bound 1 << 40 is 1099511627776 seconds.
  int64_t seconds = -1;
  CLI::App* hold = addCommand(
      app, "hold",
      "Open a queue for exclusive input, print 'held', and keep it (default: until killed)");
  hold->add_option("QUEUE", queue, "Queue name")->required();
  addNumber(hold, "--seconds", 0, int64_t{1} << 40, "Hold for N seconds (default: until killed)",
            seconds);
  hold->callback([&] { run = [&] { return holdCommand(manager, queue, seconds); }; });

  // CallForHelp and CallForAllHelp derive from ParseError, so they are caught first and answered
  // with the help text.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForAllHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    // An exit code of 0, as for --version, is not an error and goes to app.exit.
    if (e.get_exit_code() == 0) return app.exit(e);
    // remaining() holds the arguments nothing consumed. With no subcommand matched, the first
    // leftover is taken as a mistyped command: "lqm brwse Q" suggests browse.
    std::vector<std::string> extra = app.remaining();
    if (app.get_subcommands().empty() && !extra.empty()) {
      std::vector<std::string> commands;
      // An empty filter makes get_subcommands return every defined subcommand, not only the parsed
      // ones.
      for (const CLI::App* command : app.get_subcommands({}))
        commands.push_back(command->get_name());
      std::optional<std::string> meant = closestCommand(extra.front(), commands);
      fail("unknown command '" + extra.front() + "'" +
           (meant ? "; did you mean '" + *meant + "'?" : " (see lqm --help)"));
    } else {
      fail(e.what());
    }
    // The usage status, which the footer documents as 2.
    return kExitUsage;
  }
  return run();
}

}  // namespace lqm
