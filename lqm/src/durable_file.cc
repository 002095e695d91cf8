#include "durable_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "lqm/mq_constants.h"

namespace lqm {
namespace {

Status systemFailure(std::string_view what, const std::filesystem::path& path) {
  int error = errno;
  int32_t reason = error == ENOSPC ? MQRC_STORAGE_MEDIUM_FULL : MQRC_UNEXPECTED_ERROR;
  return Status::Error(reason,
                       std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

}  // namespace

void syncDirectory(const std::filesystem::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

Status replaceFileDurably(const std::filesystem::path& file, std::string_view text) {
  std::string temporary = file.string() + ".XXXXXX";
  int fd = ::mkstemp(temporary.data());
  if (fd < 0) return systemFailure("create", temporary);
  size_t written = 0;
  while (written < text.size()) {
    ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Status failed = systemFailure("write", temporary);
      ::close(fd);
      ::unlink(temporary.c_str());
      return failed;
    }
    written += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0) {
    Status failed = systemFailure("sync", temporary);
    ::close(fd);
    ::unlink(temporary.c_str());
    return failed;
  }
  ::close(fd);
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    Status failed = systemFailure("rename", temporary);
    ::unlink(temporary.c_str());
    return failed;
  }
  syncDirectory(file.parent_path());
  return Status::Ok();
}

Status makeUniqueDirectory(const std::filesystem::path& parent, std::string_view prefix,
                           std::filesystem::path* dir) {
  std::error_code error;
  std::filesystem::create_directories(parent, error);
  if (error) {
    return Status::Error(MQRC_UNEXPECTED_ERROR,
                         "create directory " + parent.string() + ": " + error.message());
  }
  std::string pattern = (parent / prefix).string() + "XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) return systemFailure("create directory", pattern);
  *dir = pattern;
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
