#pragma once

namespace tolvane {

class App;

// The main window's own handlers: the title, the unit options, the material options, the Define
// buttons, the Tools and About menus and the About window.
void WireMainWindow(App& app);

}  // namespace tolvane
