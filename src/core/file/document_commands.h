#pragma once

#include <string>

namespace tolvane {

struct Session;

// New, Open, Save As and Exit, and the file dialog's handlers.
void WireDocumentCommands(const Session& session);

// Loads the model file at `path` as Open does, asking first when the model is modified: a recent
// file, a file named on the command line or dropped on the main window. The working directory
// stays where it is.
void OpenModelFile(const Session& session, const std::string& path);

}  // namespace tolvane
