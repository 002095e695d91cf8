// A fresh temporary directory, removed with everything in it at the end.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

// Creates a uniquely named directory under the system temp directory when constructed and deletes
// it recursively when destroyed. Copying is disabled so that only one owner ever removes it.
class ScratchDirectory {
 public:
  // Throws if mkdtemp fails, so an object that exists always has a real directory.
  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dazu-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    // Errors are ignored, so a failed removal never throws from the destructor.
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};
