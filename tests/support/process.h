// Runs shell commands for the end-to-end tests.
#pragma once

#include <sys/types.h>
#include <string>
#include <vector>

struct CommandResult {
  std::string output;  // standard output
  std::string errors;  // standard error
  int status = -1;     // exit status, or 128 + signal
};

// Runs `command` with /bin/sh in `directory` and waits for it.
CommandResult runShell(const std::string& command, const std::string& directory);

// Starts `argv` (argv[0] a path) with its output discarded; returns its pid.
pid_t startProgram(const std::vector<std::string>& argv);
// Waits for a child; its exit status, or 128 + signal.
int waitProgram(pid_t pid);

// A command left running in the background until it is killed.
class BackgroundCommand {
 public:
  // Starts `command` and waits until it prints a line equal to `readyLine`.
  BackgroundCommand(const std::string& command, const std::string& directory,
                    const std::string& readyLine);
  ~BackgroundCommand();  // SIGKILL and reap
  BackgroundCommand(const BackgroundCommand&) = delete;
  BackgroundCommand& operator=(const BackgroundCommand&) = delete;

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};
