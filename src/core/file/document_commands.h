#pragma once

#include <string>

namespace tolvane {

class App;

// New, Open, Save As and Exit, and the file dialog's handlers.
void WireDocumentCommands(App& app);

// Loads the model file at `path` as Open does, asking first when the model is modified: a recent
// file, a file named on the command line or dropped on the main window. The working directory
// stays where it is.
void OpenModelFile(App& app, const std::string& path);

}  // namespace tolvane
