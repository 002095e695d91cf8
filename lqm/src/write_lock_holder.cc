/*
 * Finds which process holds SQLite's write lock on a database by matching the identity of its
 * "-shm" index against /proc/locks. It formats the index's device and inode as /proc/locks does,
 * takes the first POSIX write lock of another process whose range covers the writer's byte, and
 * describes that holder by its name and stopped state.
 */
#include "write_lock_holder.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace lqm {
namespace {

// The byte of the index that SQLite's writer locks (its first lock slot).
constexpr long long kWriteLockByte = 120;

std::string readFirstLine(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

}  // namespace

std::string describeWriteLockHolder(const std::filesystem::path& database) {
  struct stat index;
  // Without an index file there is no lock to look for.
  if (::stat((database.string() + "-shm").c_str(), &index) != 0) return "";
  char file[64];
  // Numbers are hex and zero-padded; device 254:0 with inode 5678 gives "fe:00:5678".
  std::snprintf(file, sizeof file, "%02x:%02x:%llu", major(index.st_dev), minor(index.st_dev),
                static_cast<unsigned long long>(index.st_ino));
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    // "1: POSIX  ADVISORY  WRITE 1234 fe:00:5678 120 120"; a waiter's line
    // has "->" after the number.
    std::istringstream fields(line);
    std::string number, kind, mode, access, lockedFile, start, end;
    long long pid = 0;
    // On a waiter's line "->" shifts the fields, so "WRITE" lands in `pid` and fails to parse.
    if (!(fields >> number >> kind >> mode >> access >> pid >> lockedFile >> start >> end)) {
      continue;
    }
    if (kind != "POSIX" || access != "WRITE" || lockedFile != file || pid <= 0 ||
        pid == ::getpid()) {
      continue;
    }
    long long first = std::strtoll(start.c_str(), nullptr, 10);
    // An "EOF" end runs to the end of the file, so it covers the byte.
    long long last = end == "EOF" ? kWriteLockByte : std::strtoll(end.c_str(), nullptr, 10);
    if (first > kWriteLockByte || last < kWriteLockByte) continue;
    std::string id = std::to_string(pid);
    std::string name = readFirstLine("/proc/" + id + "/comm");
    // The state follows the name in parentheses, which may itself hold any character.
    std::string stat = readFirstLine("/proc/" + id + "/stat");
    // The last ')' is used, and the state sits two characters past it.
    size_t close = stat.rfind(')');
    bool stopped = close != std::string::npos && close + 2 < stat.size() &&
                   (stat[close + 2] == 'T' || stat[close + 2] == 't');
    std::string text = "process " + id;
    if (!name.empty() || stopped) {
      text += " (" + name + (stopped ? (name.empty() ? "stopped" : ", stopped") : "") + ")";
    }
    return text;
  }
  return "";
}

}  // namespace lqm
