// The data root and where it keeps things. Every path below it is built here,
// from encoded names only:
//   <root>/default                          the default queue manager's name
//   <root>/managers/<name>/queue_manager.db one database per queue manager
//   <root>/managers/<name>/locks/<queue>.lock one lock file per queue (input holds)
//   <root>/managers/<name>/locks/<id>.owner  one per live unit of work
//   <root>/staging/                         directories being created or deleted
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace lqm {

class DataRoot {
 public:
  // LQM_ROOT, else $HOME/.local/share/lqm.
  static DataRoot fromEnvironment();
  explicit DataRoot(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& path() const { return root_; }
  std::filesystem::path defaultFile() const { return root_ / "default"; }
  std::filesystem::path managersDir() const { return root_ / "managers"; }
  std::filesystem::path stagingDir() const { return root_ / "staging"; }

  std::filesystem::path managerDir(std::string_view manager) const;
  static std::filesystem::path databaseFile(const std::filesystem::path& managerDir) {
    return managerDir / "queue_manager.db";
  }
  static std::filesystem::path locksDir(const std::filesystem::path& managerDir) {
    return managerDir / "locks";
  }
  static std::filesystem::path lockFile(const std::filesystem::path& managerDir,
                                        std::string_view queue);
  // Sixteen hex digits and ".owner": never the name of a queue's lock file.
  static std::filesystem::path ownerFile(const std::filesystem::path& managerDir, int64_t owner);

 private:
  std::filesystem::path root_;
};

}  // namespace lqm
