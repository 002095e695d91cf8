/*
 * Starts child processes for the end-to-end tests with fork and exec. runShell runs a command
 * through /bin/sh with stdout and stderr on two pipes, drains both with poll until each reaches
 * end of file, and then reaps the child. startProgram sends all output to /dev/null, and
 * waitProgram reaps a child and maps a signal death to 128 plus the signal number.
 * BackgroundCommand keeps a shell command running. It reads its stdout byte by byte until a ready
 * line appears, then leaves the process alive until its destructor kills and reaps it.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace {

struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    // O_CLOEXEC keeps the pipe's original descriptors out of the exec'd program. The dup2 copies
    // onto 1 and 2 do not carry the flag, so only those stay open.
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    read = fds[0];
    write = fds[1];
  }
};

pid_t spawnShell(const std::string& command, const std::string& directory, int stdoutFd,
                 int stderrFd) {
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    dup2(stdoutFd, 1);
    dup2(stderrFd, 2);
    const int devNull = open("/dev/null", O_RDONLY);
    dup2(devNull, 0);
    // Exit status 127 marks a failed chdir or exec, the same code a shell gives for a command it
    // cannot run.
    if (chdir(directory.c_str()) != 0) _exit(127);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

}  // namespace

int waitProgram(pid_t pid) {
  int status = 0;
  // waitpid is retried when a signal interrupts it. Any other failure returns -1.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}

pid_t startProgram(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, 0);
    dup2(devNull, 1);
    dup2(devNull, 2);
    execv(args[0], args.data());
    _exit(127);
  }
  return pid;
}

CommandResult runShell(const std::string& command, const std::string& directory) {
  Pipe out;
  Pipe err;
  const pid_t pid = spawnShell(command, directory, out.write, err.write);
  // The parent must close its write ends, or the reads below would never see end of file while the
  // parent itself still held a writer.
  close(out.write);
  close(err.write);
  CommandResult result;
  std::array<pollfd, 2> fds{{{out.read, POLLIN, 0}, {err.read, POLLIN, 0}}};
  std::array<std::string*, 2> sinks{&result.output, &result.errors};
  int open = 2;
  while (open > 0) {
    poll(fds.data(), fds.size(), -1);
    for (size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      // A read of 0 (end of file) or an error closes that pipe. Setting its fd to -1 makes poll
      // ignore the entry from then on.
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
  // The child is reaped only after both pipes are drained, so a child writing more than a pipe
  // holds cannot stall waiting for the parent.
  result.status = waitProgram(pid);
  return result;
}

BackgroundCommand::BackgroundCommand(const std::string& command, const std::string& directory,
                                     const std::string& readyLine) {
  Pipe out;
  // The "exec " prefix makes the shell replace itself with the command. The pid then belongs to
  // the command, so the SIGKILL in the destructor reaches it directly. Stderr is shared with the
  // test's own stderr.
  pid_ = spawnShell("exec " + command, directory, out.write, 2);
  close(out.write);
  output_ = out.read;
  std::string seen;
  char c;
  while (read(output_, &c, 1) == 1) {
    if (c != '\n') {
      seen += c;
      continue;
    }
    // A line matches only when it is complete: bytes after the last newline are never compared.
    if (seen == readyLine) return;
    seen.clear();
  }
  // End of file or a read error before the ready line: the child is killed and reaped and the pipe
  // closed before the throw, because the destructor does not run for a constructor that throws.
  kill(pid_, SIGKILL);
  waitProgram(pid_);
  close(output_);
  throw std::runtime_error("background command ended before printing '" + readyLine +
                           "': " + command);
}

BackgroundCommand::~BackgroundCommand() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitProgram(pid_);
  }
  if (output_ >= 0) close(output_);
}
