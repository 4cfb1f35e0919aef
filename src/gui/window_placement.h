#pragma once

class QWidget;

namespace tolvane {

// Where the user left each window, with its size, kept in the settings under the window's object
// name, across hides and across runs.
void SavePlacement(const QWidget& window);

// Puts a window that is about to be shown where the user left it, or, the first time, beside its
// main window, where it hides none of the main window's results. Never off the screen.
void PlaceForShowing(QWidget& window);

}  // namespace tolvane
