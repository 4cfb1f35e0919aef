#pragma once

namespace tolvane {

class App;

// Attaches the history to every control its window's description calls part of the document,
// makes the click of each such button, menu item or label one step, and wires Edit > Undo and
// Redo. A load makes itself one step. Runs
// after every other handler is wired, since it wraps them.
void WireUndo(App& app);

}  // namespace tolvane
