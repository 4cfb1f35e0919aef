#pragma once

namespace tolvane {

class App;

// The Print command: the two-page report of the model and its results on the app's printer.
void PrintReport(App& app);

}  // namespace tolvane
