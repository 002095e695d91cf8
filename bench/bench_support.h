// What the benchmarks share: running a command as a process, timing it, and
// the machine's raw fsync latency.
#pragma once

#include <string>
#include <vector>

// Runs the built lqm command with `arguments` in the data root that LQM_ROOT
// names, as timeCommand does; returns its wall time in seconds.
double runLqm(const std::vector<std::string>& arguments);

// Runs `argv` with LQM_ROOT set to `lqmRoot`, standard output and error to
// /dev/null; returns the wall time in seconds. Exits the benchmark when the
// command fails.
double timeCommand(const std::vector<std::string>& argv, const std::string& lqmRoot);

// A command's wall time, and its syncs (fdatasync and fsync) with the time
// spent in them, timed inside the command's own process by `syncTimer`, a
// library preloaded into it.
struct TimedSyncs {
  double seconds = 0;
  long syncs = 0;
  double syncSeconds = 0;
};
TimedSyncs timeCommandAndSyncs(const std::vector<std::string>& argv, const std::string& lqmRoot,
                               const std::string& syncTimer);

// System calls of a command and of every process it starts, counted by
// strace in a run of its own (tracing slows it down: never timed).
struct SyscallCounts {
  long fdatasync = 0;
  long fsync = 0;
  long outputWrites = 0;  // write(2) calls on standard output
};
// False when strace cannot be run here.
bool countSyscalls(const std::vector<std::string>& argv, const std::string& lqmRoot,
                   SyscallCounts* counts);

// The median of `rounds` writes of 64 bytes to a file in `directory`, each
// followed by fsync, in seconds.
double fsyncLatency(const std::string& directory, int rounds);

double median(std::vector<double> values);

// A fresh directory under the temporary directory, removed by the destructor.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
