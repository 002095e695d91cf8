#include "data_root.h"

#include <cstdlib>

#include "name.h"

namespace lqm {

DataRoot DataRoot::fromEnvironment() {
  if (const char* root = std::getenv("LQM_ROOT"); root != nullptr && *root != '\0') {
    return DataRoot(root);
  }
  const char* home = std::getenv("HOME");
  std::filesystem::path base = (home != nullptr && *home != '\0') ? home : ".";
  return DataRoot(base / ".local" / "share" / "lqm");
}

std::filesystem::path DataRoot::managerDir(std::string_view manager) const {
  return managersDir() / encodeName(manager);
}

std::filesystem::path DataRoot::lockFile(const std::filesystem::path& managerDir,
                                         std::string_view queue) {
  return managerDir / "locks" / (encodeName(queue) + ".lock");
}

}  // namespace lqm
