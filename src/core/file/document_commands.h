#pragma once

#include <string>

#include "file/model_file.h"

namespace tolvane {

class App;

// New, Open, Save As and Exit, and the file dialog's handlers.
void WireDocumentCommands(App& app);

// A save or a load through the model file routines that records, when it ends well, the file the
// model now belongs to; a load that fails leaves the model with no file of its own.
void SaveAndRecord(App& app, const std::string& name, Overwrite overwrite);
void LoadAndRecord(App& app, const std::string& name);

// Loads the model file at `path` as Open does, asking first when the model is modified: a recent
// file, a file named on the command line or dropped on the main window. The working directory
// stays where it is.
void OpenModelFile(App& app, const std::string& path);

// Chooses a directory in the file dialog's directory list: the working directory moves there.
void ChooseDirectory(App& app, const std::string& path);

}  // namespace tolvane
