/*
 * Gives files and directories to a group with read and write access. A tree is handled one entry
 * at a time in a fixed order: the root first, then each entry the iterator reaches, stopping at
 * the first failure.
 */
#include "group_access.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "mqi/mqi.h"
#include "path_check.h"

namespace lqm {

namespace fs = std::filesystem;

Status shareWithGroup(const fs::path& entry, gid_t group) {
  struct stat found;
  if (::lstat(entry.c_str(), &found) != 0) return systemError("examine", entry);
  if (S_ISLNK(found.st_mode)) return Status::Ok();
  // A uid of -1 leaves the owner unchanged. lchown is skipped when the group already matches.
  if (found.st_gid != group && ::lchown(entry.c_str(), static_cast<uid_t>(-1), group) != 0) {
    return systemError("give the data root's group " + std::to_string(group) + " to", entry);
  }
  // A change of group may clear the set-group-id bit: the mode is set after it.
  mode_t mode = (found.st_mode & 07777) | S_IRGRP | S_IWGRP;
  if (S_ISDIR(found.st_mode)) mode |= S_IXGRP | S_ISGID;
  if (::chmod(entry.c_str(), mode) != 0) {
    return systemError("give the data root's group access to", entry);
  }
  return Status::Ok();
}

Status groupOf(const fs::path& dir, gid_t* group) {
  struct stat found;
  // Unlike lstat above, stat follows a link, so a linked root reports its target's group.
  if (::stat(dir.c_str(), &found) != 0) return systemError("examine", dir);
  *group = found.st_gid;
  return Status::Ok();
}

Status shareTreeWithGroup(const fs::path& dir, gid_t group) {
  if (Status s = shareWithGroup(dir, group); !s.ok()) return s;
  std::error_code error;
  // The error_code form ends the walk on a read failure instead of throwing, and the error is
  // reported after the loop.
  for (fs::recursive_directory_iterator it(dir, error), end; !error && it != end;
       it.increment(error)) {
    if (Status s = shareWithGroup(it->path(), group); !s.ok()) return s;
  }
  if (error) {
    return Status::Error(MQRC_UNEXPECTED_ERROR,
                         "read directory " + dir.string() + ": " + error.message());
  }
  return Status::Ok();
}

}  // namespace lqm
