// Runs programs for the tests of every floor: the one place that forks,
// collects a child's output and waits for it. Standard output and standard
// error are read together as they come, so that a child that writes much to
// either never blocks.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

struct CommandResult {
  int status = -1;  // exit status, or 128 + signal
  std::string out;  // standard output
  std::string err;  // standard error
};

// Runs `argv` (argv[0] a path) in `directory` (empty: the current one), with
// standard input from /dev/null, and waits for it.
CommandResult runProgram(const std::vector<std::string>& argv, const std::string& directory = "");
// Runs `command` with /bin/sh in `directory` and waits for it.
CommandResult runShell(const std::string& command, const std::string& directory);

// Starts `argv` with all its output discarded; returns its pid.
pid_t startProgram(const std::vector<std::string>& argv);
// Waits for a child; its exit status, or 128 + signal.
int waitProgram(pid_t pid);

// A program left running until it is killed: started in a process group of
// its own, then read until it prints a line equal to `readyLine` or ends.
class BackgroundCommand {
 public:
  BackgroundCommand(const std::vector<std::string>& argv, const std::string& directory,
                    const std::string& readyLine);
  // A shell command, replaced by the program it runs (so a kill reaches it).
  BackgroundCommand(const std::string& command, const std::string& directory,
                    const std::string& readyLine);
  ~BackgroundCommand();  // kill()
  BackgroundCommand(const BackgroundCommand&) = delete;
  BackgroundCommand& operator=(const BackgroundCommand&) = delete;

  // It printed the ready line (and so was still running then).
  bool ready() const { return ready_; }
  void kill();  // SIGKILL to its whole process group and reap, if still running

 private:
  pid_t pid_ = -1;
  int output_ = -1;  // kept open, so that later output does not kill it
  bool ready_ = false;
};
