#pragma once

namespace tolvane {

class App;
struct FlyingSurface;

// The editors' Copy buttons: the selected line back into the entry fields, so that it can be
// edited and put back with Replace or duplicated with Add. Nothing is recalculated.
void CopyHWLine(App& app);
void CopySheetLine(App& app);
void CopyFormerLine(App& app);
void CopySparLine(App& app, FlyingSurface& surface);
void CopyRibLine(App& app, FlyingSurface& surface);

}  // namespace tolvane
