/*
 * Provides helpers that create a file and sync its contents, sync a directory's entries, and read
 * a whole file.
 */
#include "durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "mqi/mqi.h"
#include "path_check.h"

namespace lqm {
void syncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A directory that cannot be opened is skipped without any error reaching the caller.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

Status writeFileDurably(const std::filesystem::path& file, std::string_view text) {
  // With O_EXCL, an existing file or link at that name makes the open fail instead of being
  // overwritten.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return systemError("create", file);
  size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    // A write that makes no progress also ends the loop, so it cannot spin forever.
    if (n <= 0) {
      Status failed = systemError("write", file);
      ::close(fd);
      return failed;
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    Status failed = systemError("sync", file);
    ::close(fd);
    return failed;
  }
  ::close(fd);
  return Status::Ok();
}

bool readWholeFile(const std::filesystem::path& file, std::string* text) {
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string content;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {  // EISDIR for a directory, EIO, ...
      // errno is saved across close(), which may change it, so the caller sees the read's error.
      int error = errno;
      ::close(fd);
      errno = error;
      return false;
    }
    if (n == 0) break;
    content.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  *text = std::move(content);
  return true;
}

}  // namespace lqm
