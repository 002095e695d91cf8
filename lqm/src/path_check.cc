/*
 * Examines a path with stat or lstat and turns the result into a Status: nothing there is Ok with
 * *exists false, while a symbolic link, an entry of the wrong kind or a failed call is an error.
 * checkEntry looks at the entry itself; checkDataRoot follows a link to the root and prefixes its
 * error text. systemError reads errno, so it must run straight after the call that failed.
 */
#include "path_check.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "mqi/mqi.h"

namespace lqm {
namespace {

Status examine(const std::filesystem::path& path, bool follow, EntryKind kind, bool* exists) {
  struct stat status;
  // With follow set, stat reports the link's target, so the link test below can only refuse
  // something when lstat was used.
  int result = follow ? ::stat(path.c_str(), &status) : ::lstat(path.c_str(), &status);
  if (result != 0) {
    if (errno == ENOENT) {
      *exists = false;
      return Status::Ok();
    }
    return systemError("cannot examine", path);
  }
  *exists = true;
  if (S_ISLNK(status.st_mode)) {
    return Status::Error(MQRC_UNEXPECTED_ERROR,
                         path.string() + " is a symbolic link, which lqm does not follow");
  }
  bool directory = kind == EntryKind::kDirectory;
  // A single test serves both kinds: for a directory it refuses anything that is not a directory,
  // and for a file anything that is not a regular file.
  if (directory ? !S_ISDIR(status.st_mode) : !S_ISREG(status.st_mode)) {
    return Status::Error(MQRC_UNEXPECTED_ERROR,
                         path.string() +
                             (directory ? " is not a directory" : " is not a regular file") +
                             ", so not what lqm made there");
  }
  return Status::Ok();
}

}  // namespace

Status checkEntry(const std::filesystem::path& path, EntryKind kind, bool* exists) {
  return examine(path, /*follow=*/false, kind, exists);
}

Status checkDataRoot(const std::filesystem::path& root, bool* exists) {
  Status s = examine(root, /*follow=*/true, EntryKind::kDirectory, exists);
  // The reason is kept and only the text gains the prefix.
  if (!s.ok()) return Status::Error(s.reason(), "data root: " + s.message());
  return s;
}

Status systemError(std::string_view what, const std::filesystem::path& path) {
  // Copied once, so the reason code and the strerror text come from the same value.
  int error = errno;
  int32_t reason =
      (error == ENOSPC || error == EDQUOT) ? MQRC_STORAGE_MEDIUM_FULL : MQRC_UNEXPECTED_ERROR;
  return Status::Error(reason,
                       std::string(what) + " " + path.string() + ": " + std::strerror(error));
}

}  // namespace lqm
