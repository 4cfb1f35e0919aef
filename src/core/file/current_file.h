#pragma once

#include <string>

#include "model/observable.h"

namespace tolvane {

// The file the model was last opened from or saved to, by its full path, so that Save finds it
// wherever the working directory has moved since. Empty while the model has no file of its own:
// at start-up, after New, and after a load that failed. Views follow it (the window title, the
// recent files).
class CurrentModelFile : public Observable<> {
public:
  const std::string& Path() const { return path_; }
  bool Empty() const { return path_.empty(); }
  // Records `name`, taken relative to the working directory, by its full path.
  void Record(const std::string& name);
  void Forget();

private:
  std::string path_;
};

// The current file's name as the save takes it: its bare name when it lies in the working
// directory, else its path from there.
std::string NameFromWorkingDirectory(const std::string& fullPath);

}  // namespace tolvane
