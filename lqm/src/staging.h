// Directories under <root>/staging/ in which a queue manager is built before
// it appears, or taken apart after it has gone. Each is locked (flock on the
// directory) by the process working in it, so that what a killed creator or
// deleter left can be told from work in progress and removed.
#pragma once

#include <filesystem>
#include <string_view>

#include "data_root.h"
#include "lock_descriptor.h"
#include "status.h"

namespace lqm {

class StagingDirectory {
 public:
  // Its lock goes with the object; the directory stays unless removed.
  // A new empty directory named prefix + random, locked by this process.
  static Status make(const DataRoot& root, std::string_view prefix, StagingDirectory* dir);

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  LockDescriptor lock_;
};

// Removes the staging directories whose process has ended; one still locked
// is left alone. A failure names the directory and the cause.
Status removeAbandonedStaging(const DataRoot& root);

}  // namespace lqm
