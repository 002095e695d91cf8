// Directories under <root>/staging/ in which a queue manager is built before
// it appears, or taken apart after it has gone. Each is locked (flock on the
// directory) by the process working in it, so that what a killed creator or
// deleter left can be told from work in progress and removed.
#pragma once

#include <filesystem>
#include <string_view>

#include "data_root.h"
#include "status.h"

namespace lqm {

class StagingDirectory {
 public:
  StagingDirectory() = default;
  ~StagingDirectory();  // drops the lock; the directory stays unless removed
  StagingDirectory(StagingDirectory&& other) noexcept;
  StagingDirectory& operator=(StagingDirectory&& other) noexcept;
  StagingDirectory(const StagingDirectory&) = delete;
  StagingDirectory& operator=(const StagingDirectory&) = delete;

  // A new empty directory named prefix + random, locked by this process.
  static Status make(const DataRoot& root, std::string_view prefix, StagingDirectory* dir);

  const std::filesystem::path& path() const { return path_; }

 private:
  void release();

  std::filesystem::path path_;
  int fd_ = -1;
};

// Removes the staging directories whose process has ended; one still locked
// is left alone. A failure names the directory and the cause.
Status removeAbandonedStaging(const DataRoot& root);

}  // namespace lqm
