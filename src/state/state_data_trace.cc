/*
 * Opens the trace file, checks the open descriptor with fstat so that the file checked is the one
 * written, and writes the line in a loop, with a FileDescriptor closing it on every return.
 */
#include "state/state_data_trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Owns one descriptor and closes it when it leaves scope; copying is deleted, so it is closed
// once.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

void appendStateDataTrace(const char* path) {
  // O_NONBLOCK keeps a fifo planted at the path from blocking the open.
  FileDescriptor fd(
      open(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644));
  if (fd.get() < 0) return;
  struct stat status;
  if (fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return;

  static const char kLine[] = "delim ,\n";
  const char* rest = kLine;
  size_t left = std::strlen(kLine);
  while (left > 0) {
    const ssize_t written = write(fd.get(), rest, left);
    // An interrupted write is retried, and a short write carries on from where it stopped.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    rest += written;
    left -= static_cast<size_t>(written);
  }
}
