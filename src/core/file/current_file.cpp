#include "file/current_file.h"

#include <filesystem>

namespace tolvane {
namespace {

namespace fs = std::filesystem;

}  // namespace

void CurrentModelFile::Record(const std::string& name) {
  std::error_code ec;
  const fs::path full = fs::absolute(fs::path(name), ec);
  path_ = (ec ? fs::path(name) : full).lexically_normal().string();
  Notify();
}

void CurrentModelFile::Forget() {
  if (path_.empty()) return;
  path_.clear();
  Notify();
}

std::string NameFromWorkingDirectory(const std::string& fullPath) {
  std::error_code ec;
  const fs::path working = fs::current_path(ec);
  if (ec) return fullPath;
  const fs::path relative = fs::path(fullPath).lexically_relative(working);
  return relative.empty() ? fullPath : relative.string();
}

}  // namespace tolvane
