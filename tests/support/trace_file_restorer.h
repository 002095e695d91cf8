// Puts a file back as a run found it. Every read of a state-data text appends
// to one fixed trace file that belongs to the machine, not to a test; a test
// that makes the program read state data holds this object meanwhile. At the
// end a file that was absent is removed again and a regular file that has
// grown is cut back to its old length; anything else is left as it is, as the
// reader leaves it.
//
// Tests that run at the same time share the file, so each holds an exclusive
// lock while it lives and one never cuts lines another is about to cut. The
// lock is taken on the file's folder, which adds nothing to that folder. A
// long run (a fuzz target) asks for no lock, so it never holds others up.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

class TraceFileRestorer {
 public:
  enum class Lock { kExclusive, kNone };

  explicit TraceFileRestorer(std::filesystem::path path, Lock lock = Lock::kExclusive)
      : path_(std::move(path)) {
    if (lock == Lock::kExclusive) {
      folder_ = open(path_.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (folder_ >= 0) flock(folder_, LOCK_EX);
    }
    struct stat info;
    if (lstat(path_.c_str(), &info) != 0) {
      found_ = Found::kAbsent;
    } else if (S_ISREG(info.st_mode)) {
      found_ = Found::kRegularFile;
      length_ = static_cast<uintmax_t>(info.st_size);
    }
  }
  ~TraceFileRestorer() {
    restore();
    if (folder_ >= 0) close(folder_);
  }
  TraceFileRestorer(const TraceFileRestorer&) = delete;
  TraceFileRestorer& operator=(const TraceFileRestorer&) = delete;

  // Puts the file back now; the object still restores it at the end.
  void restore() const {
    struct stat info;
    if (found_ == Found::kOther || lstat(path_.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
      return;
    }
    std::error_code ignored;
    if (found_ == Found::kAbsent) {
      std::filesystem::remove(path_, ignored);
    } else if (static_cast<uintmax_t>(info.st_size) > length_) {
      std::filesystem::resize_file(path_, length_, ignored);
    }
  }

 private:
  enum class Found { kAbsent, kRegularFile, kOther };

  std::filesystem::path path_;
  int folder_ = -1;
  Found found_ = Found::kOther;
  uintmax_t length_ = 0;
};
