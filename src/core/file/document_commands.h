#pragma once

#include <string>

namespace tolvane {

class App;

// New, Open, Save As and Exit, and the file dialog's handlers.
void WireDocumentCommands(App& app);

// Chooses a directory in the file dialog's directory list: the working directory moves there.
// The path is written as the lists show it.
void ChooseDirectory(App& app, const std::string& path);

}  // namespace tolvane
