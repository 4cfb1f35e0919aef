#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolvane {

// A working directory of its own, made empty in the temporary directory and entered while the
// object lives; then the previous one is entered again and this one removed with what it holds.
class ScratchDirectory {
public:
  explicit ScratchDirectory(std::string_view prefix) : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "_XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("no scratch directory could be made");
    path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~ScratchDirectory() {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

}  // namespace tolvane
