#pragma once

#include <string>

namespace tolvane {

class App;

// Saves the model under `name` (relative to the working directory) through a temporary file,
// keeping an overwritten file as the backup; reports its outcome itself. Only a save that ends
// with its success message clears DataModified.
void SaveModelFile(App& app, const std::string& name);
// Loads the model from `name`, every value through its field's change handling, and ends with
// one recalculation in every outcome; reports its outcome itself.
void LoadModelFile(App& app, const std::string& name);
// Empties the seven component lists; the covering lines stay and nothing is recalculated.
void ClearAllLists(App& app);

}  // namespace tolvane
