#include "gui/program_windows.h"

#include "app/app.h"
#include "gui/about_window.h"
#include "gui/conversions_window.h"
#include "gui/file_dialog.h"
#include "gui/fuselage_editor.h"
#include "gui/hardware_editor.h"
#include "gui/main_window.h"
#include "gui/surface_editor.h"

namespace tolvane {

ProgramWindows::ProgramWindows(App& app)
    : main_(std::make_unique<MainWindow>(app)),
      hardware_(std::make_unique<HardwareEditor>(app.frmDefineHW)),
      fuselage_(std::make_unique<FuselageEditor>(app.frmFus)),
      wing_(std::make_unique<SurfaceEditor>(app.frmWing)),
      tail_(std::make_unique<SurfaceEditor>(app.frmTail)),
      saveAs_(std::make_unique<FileDialog>(app.frmSaveAs)),
      conversions_(std::make_unique<ConversionsWindow>(app.frmConversions)),
      about_(std::make_unique<AboutWindow>(app.frmAbout)) {}

ProgramWindows::~ProgramWindows() = default;

}  // namespace tolvane
