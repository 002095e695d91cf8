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

// Both ends closed when it goes, whatever the path out.
struct Pipe {
  int read = -1;
  int write = -1;
  Pipe() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    read = fds[0];
    write = fds[1];
  }
  ~Pipe() {
    closeRead();
    closeWrite();
  }
  void closeRead() {
    if (read >= 0) close(read);
    read = -1;
  }
  void closeWrite() {
    if (write >= 0) close(write);
    write = -1;
  }
};

// Forks `argv` with standard input from /dev/null and standard output and
// error on the given descriptors (-1: /dev/null); with `ownGroup`, as the
// leader of a process group of its own.
pid_t spawn(const std::vector<std::string>& argv, const std::string& directory, int outFd,
            int errFd, bool ownGroup = false) {
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    if (ownGroup) setpgid(0, 0);
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, 0);
    dup2(outFd >= 0 ? outFd : devNull, 1);
    dup2(errFd >= 0 ? errFd : devNull, 2);
    if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(127);
    execv(args[0], args.data());
    _exit(127);
  }
  // Set on both sides, so that the group exists whichever runs first.
  if (ownGroup) setpgid(pid, pid);
  return pid;
}

std::vector<std::string> shell(const std::string& command) {
  return {"/bin/sh", "-c", command};
}

}  // namespace

int waitProgram(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}

pid_t startProgram(const std::vector<std::string>& argv) {
  return spawn(argv, "", -1, -1);
}

CommandResult runProgram(const std::vector<std::string>& argv, const std::string& directory) {
  Pipe out;
  Pipe err;
  const pid_t pid = spawn(argv, directory, out.write, err.write);
  out.closeWrite();
  err.closeWrite();
  CommandResult result;
  std::array<pollfd, 2> fds{{{out.read, POLLIN, 0}, {err.read, POLLIN, 0}}};
  std::array<std::string*, 2> sinks{&result.out, &result.err};
  int open = 2;
  while (open > 0) {
    if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
    for (size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[4096];
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        fds[i].fd = -1;
        --open;
      }
    }
  }
  result.status = waitProgram(pid);
  return result;
}

CommandResult runShell(const std::string& command, const std::string& directory) {
  return runProgram(shell(command), directory);
}

BackgroundCommand::BackgroundCommand(const std::vector<std::string>& argv,
                                     const std::string& directory, const std::string& readyLine) {
  Pipe out;
  // A group of its own, so that a kill reaches whatever it started too: a
  // child left running would hold the output pipe of the test open.
  pid_ = spawn(argv, directory, out.write, 2, true);
  out.closeWrite();
  output_ = out.read;
  out.read = -1;
  std::string seen;
  char c;
  while (read(output_, &c, 1) == 1) {
    if (c != '\n') {
      seen += c;
      continue;
    }
    if (seen == readyLine) {
      ready_ = true;
      return;
    }
    seen.clear();
  }
}

BackgroundCommand::BackgroundCommand(const std::string& command, const std::string& directory,
                                     const std::string& readyLine)
    : BackgroundCommand(shell("exec " + command), directory, readyLine) {}

BackgroundCommand::~BackgroundCommand() {
  kill();
}

void BackgroundCommand::kill() {
  if (pid_ > 0) {
    ::kill(-pid_, SIGKILL);
    waitProgram(pid_);
  }
  if (output_ >= 0) close(output_);
  pid_ = -1;
  output_ = -1;
}
