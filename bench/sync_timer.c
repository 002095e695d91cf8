// Preloaded (LD_PRELOAD) into a command whose syncs a benchmark times: counts
// every fdatasync and fsync of the process and the wall time spent in them,
// and at exit appends "CALLS SECONDS" as a line to the file that
// BENCH_SYNC_REPORT names. Syncs on this machine's disk vary with the load
// of the whole host from one second to the next, so a commit's cost is best
// compared with the syncs of the same run.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static long calls;
static double seconds;

static double now(void) {
  struct timespec time;
  clock_gettime(CLOCK_MONOTONIC, &time);
  return (double)time.tv_sec + (double)time.tv_nsec / 1e9;
}

static int timed(const char* name, int fd) {
  int (*real)(int) = (int (*)(int))dlsym(RTLD_NEXT, name);
  double start = now();
  int result = real(fd);
  seconds += now() - start;
  ++calls;
  return result;
}

int fdatasync(int fd) {
  return timed("fdatasync", fd);
}

int fsync(int fd) {
  return timed("fsync", fd);
}

__attribute__((destructor)) static void report(void) {
  const char* path = getenv("BENCH_SYNC_REPORT");
  if (path == NULL) return;
  FILE* out = fopen(path, "a");
  if (out == NULL) return;
  fprintf(out, "%ld %.9f\n", calls, seconds);
  fclose(out);
}
