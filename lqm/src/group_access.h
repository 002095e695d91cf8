// A data root shared by a group: what `lqm create --shared` makes belongs to
// the data root's group, which may read and write it, whatever the umask of
// the member who made it.
#pragma once

#include <sys/types.h>

#include <filesystem>

#include "status.h"

namespace lqm {

// The group that owns `dir`.
Status groupOf(const std::filesystem::path& dir, gid_t* group);

// Gives `entry` to `group`, adding the group's read and write access. A
// directory also gets the group's search access and the set-group-id bit, so
// that what is made in it later (lock files, the database's log) is the
// group's too. A link is left alone.
Status shareWithGroup(const std::filesystem::path& entry, gid_t group);
// The same for the directory `dir` and everything under it.
Status shareTreeWithGroup(const std::filesystem::path& dir, gid_t group);

}  // namespace lqm
