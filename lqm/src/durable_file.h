// File-system steps that survive a crash: a file replaced whole, a directory
// entry made durable.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "status.h"

namespace lqm {

// Creates `file` (it must not exist) holding `text`, synced to disk.
Status writeFileDurably(const std::filesystem::path& file, std::string_view text);

// Makes the entries of `dir` (creations, renames, removals) durable.
void syncDirectory(const std::filesystem::path& dir);

// The whole text of a file; false if it cannot be read, with errno saying why.
bool readWholeFile(const std::filesystem::path& file, std::string* text);

}  // namespace lqm
