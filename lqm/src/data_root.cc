/*
 * Builds each path under the data root. The root comes from LQM_ROOT, else from HOME, else from
 * the working directory. Queue and manager names pass through encodeName before they become file
 * names.
 */
#include "data_root.h"

#include <cstdio>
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

std::filesystem::path DataRoot::ownerFile(const std::filesystem::path& managerDir, int64_t owner) {
  char name[32];
  // The cast keeps an owner's bit pattern, so -1 gives ffffffffffffffff.owner, which fits the
  // 32-byte buffer.
  std::snprintf(name, sizeof name, "%016llx.owner", static_cast<unsigned long long>(owner));
  return managerDir / "locks" / name;
}

}  // namespace lqm
