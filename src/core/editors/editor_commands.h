#pragma once

namespace tolvane {

class App;

// The buttons of the four editors: Add, Replace, Copy, Delete, Clear All and Hide Form.
void WireEditorCommands(App& app);

}  // namespace tolvane
