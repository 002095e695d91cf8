// What lqm finds at a path under its data root, looked at without following
// a symbolic link: a link, or an entry of another kind than lqm made there,
// is refused with an error that says so, never used.
#pragma once

#include <filesystem>

#include "status.h"

namespace lqm {

enum class EntryKind { kDirectory, kRegularFile };

// Ok with *exists = false when nothing is there; an error when the entry
// cannot be examined (naming the system's reason) or is not of `kind`.
Status checkEntry(const std::filesystem::path& path, EntryKind kind, bool* exists);

// The data root itself may be reached through a link (it is the user's own
// setting), but must be a directory if it exists.
Status checkDataRoot(const std::filesystem::path& root, bool* exists);

// The Status for a failed system call on `path`, from errno: a full file
// system (or quota) is MQRC_STORAGE_MEDIUM_FULL, anything else
// MQRC_UNEXPECTED_ERROR; the text names the call, the path and the cause.
Status systemError(std::string_view what, const std::filesystem::path& path);

}  // namespace lqm
