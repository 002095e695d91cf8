#include "mq/mqi_library_path.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Relative to the folder of the executable: an installed package keeps the
// library in a private folder under its library directory; the build tree
// puts executables in bin/ and libraries in lib/.
constexpr const char* kCandidates[] = {
    "../" DAZU_INSTALL_LIBDIR "/dazudezuviv/liblqm_mqi.so",
    "../lib/liblqm_mqi.so",
};

}  // namespace

std::string mqiLibraryPath() {
  if (const char* chosen = std::getenv("DAZU_MQI_LIBRARY"); chosen != nullptr && *chosen != 0) {
    return chosen;
  }
  std::error_code error;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  const fs::path folder = error ? fs::path(".") : executable.parent_path();
  for (const char* candidate : kCandidates) {
    const fs::path path = (folder / candidate).lexically_normal();
    if (fs::exists(path, error)) return path.string();
  }
  return (folder / kCandidates[0]).lexically_normal().string();
}
