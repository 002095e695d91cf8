/*
 * Runs benchmark commands as child processes and reports their wall time, exiting the benchmark on
 * any failed run. timeCommand is the core: runLqm, timeCommandAndSyncs and countSyscalls all build
 * an argument list and go through it. Settings reach the child as environment variables, set in
 * this process and passed on through environ. timeCommandAndSyncs and countSyscalls read the
 * child's report from a file in a ScratchDirectory, whose destructor deletes it. fsyncLatency and
 * median supply the reference figures that results are compared against.
 */
#include "bench_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

// Passed to posix_spawn, so the child sees every variable set here with setenv.
extern char** environ;

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

double runLqm(const std::vector<std::string>& arguments) {
  std::vector<std::string> argv = {LQM_BIN};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  // Keeps the current LQM_ROOT across the setenv that timeCommand always performs.
  const char* root = std::getenv("LQM_ROOT");
  return timeCommand(argv, root != nullptr ? root : "");
}

double timeCommand(const std::vector<std::string>& argv, const std::string& lqmRoot) {
  // Changes this process's environment, so the value stays in place for later calls as well.
  setenv("LQM_ROOT", lqmRoot.c_str(), 1);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Replaces descriptors 1 and 2 only in the child, so terminal output never adds to the measured
  // time.
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Taken before the spawn, so the time includes process start, exec and the wait.
  const auto start = std::chrono::steady_clock::now();
  pid_t pid;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) {
    std::fprintf(stderr, "cannot start %s\n", args[0]);
    std::exit(1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds = secondsSince(start);
  posix_spawn_file_actions_destroy(&actions);
  // A child killed by a signal counts as a failure, just like a nonzero exit.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::string command;
    for (const std::string& arg : argv) command += arg + " ";
    std::fprintf(stderr, "failed: %s\n", command.c_str());
    std::exit(1);
  }
  return seconds;
}

TimedSyncs timeCommandAndSyncs(const std::vector<std::string>& argv, const std::string& lqmRoot,
                               const std::string& syncTimer) {
  ScratchDirectory scratch;
  const std::string report = scratch.path() + "/syncs";
  // LD_PRELOAD is set only for this one run and removed afterwards, so later commands run without
  // the sync timer.
  setenv("LD_PRELOAD", syncTimer.c_str(), 1);
  setenv("BENCH_SYNC_REPORT", report.c_str(), 1);
  TimedSyncs timed;
  timed.seconds = timeCommand(argv, lqmRoot);
  unsetenv("LD_PRELOAD");
  unsetenv("BENCH_SYNC_REPORT");
  std::ifstream in(report);
  // The report holds two numbers: the count of syncs, then the seconds spent in them.
  if (!(in >> timed.syncs >> timed.syncSeconds)) {
    std::fprintf(stderr, "no sync report from %s\n", argv[0].c_str());
    std::exit(1);
  }
  return timed;
}

bool countSyscalls(const std::vector<std::string>& argv, const std::string& lqmRoot,
                   SyscallCounts* counts) {
  const std::string strace = "/usr/bin/strace";
  if (access(strace.c_str(), X_OK) != 0) return false;
  ScratchDirectory scratch;
  const std::string trace = scratch.path() + "/trace";
  std::vector<std::string> traced = {strace, "-f", "-qq", "-e", "trace=fdatasync,fsync,write",
                                     "-o",   trace};
  traced.insert(traced.end(), argv.begin(), argv.end());
  // The run time is thrown away, because tracing slows the command down.
  timeCommand(traced, lqmRoot);
  std::ifstream lines(trace);
  *counts = SyscallCounts();
  // Each line: the process id, then the call as written in C.
  for (std::string line; std::getline(lines, line);) {
    // The leading space keeps " fsync(" from also matching "fdatasync(". Writes to descriptor 1
    // are the only writes counted.
    if (line.find(" fdatasync(") != std::string::npos) ++counts->fdatasync;
    if (line.find(" fsync(") != std::string::npos) ++counts->fsync;
    if (line.find(" write(1,") != std::string::npos) ++counts->outputWrites;
  }
  return true;
}

double fsyncLatency(const std::string& directory, int rounds) {
  const std::string path = directory + "/fsync-probe";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + path);
  const char block[64] = {};
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    if (write(fd, block, sizeof block) != static_cast<ssize_t>(sizeof block) || fsync(fd) != 0) {
      close(fd);
      throw std::runtime_error("write or fsync failed on " + path);
    }
    times.push_back(secondsSince(start));
  }
  close(fd);
  unlink(path.c_str());
  return median(times);
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  // Returns the upper middle value. For example, sorted {1,2,3,4} gives values[2] = 3. An empty
  // vector gives 0.
  return values.empty() ? 0 : values[values.size() / 2];
}

ScratchDirectory::ScratchDirectory() {
  // Beside the build, not in /tmp, which may be a memory file system whose
  // fsync costs nothing.
  std::string pattern = std::filesystem::current_path().string() + "/bench-XXXXXX";
  // mkdtemp overwrites the trailing XXXXXX in place, which is why it needs the string's writable
  // buffer.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // Uses the error_code overload so that a failed removal never throws from the destructor.
  std::filesystem::remove_all(path_, ignored);
}
