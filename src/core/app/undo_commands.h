#pragma once

namespace tolvane {

class App;

// Attaches the history to every control of the document, makes each button and menu item of the
// document windows one step, and wires Edit > Undo and Redo. A load makes itself one step. Runs
// after every other handler is wired, since it wraps them.
void WireUndo(App& app);

}  // namespace tolvane
