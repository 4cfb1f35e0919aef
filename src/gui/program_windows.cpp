#include "gui/program_windows.h"

#include "app/app.h"
#include "gui/about_window.h"
#include "gui/balance_window.h"
#include "gui/conversions_window.h"
#include "gui/file_dialog.h"
#include "gui/fuselage_editor.h"
#include "gui/hardware_editor.h"
#include "gui/main_window.h"
#include "gui/surface_editor.h"

namespace tolvane {

ProgramWindows::ProgramWindows(App& app, QtPrinter* printer)
    : app_(app),
      main_(std::make_unique<MainWindow>(app, printer)),
      hardware_(std::make_unique<HardwareEditor>(app.frmDefineHW)),
      fuselage_(std::make_unique<FuselageEditor>(app.frmFus)),
      wing_(std::make_unique<SurfaceEditor>(app.frmWing)),
      tail_(std::make_unique<SurfaceEditor>(app.frmTail)),
      saveAs_(std::make_unique<FileDialog>(app.frmSaveAs)),
      conversions_(std::make_unique<ConversionsWindow>(app.frmConversions)),
      about_(std::make_unique<AboutWindow>(app.frmAbout)),
      balance_(std::make_unique<BalanceWindow>(app)) {
  // The windowed program prints the balance sheet with its drawing; without windows it is the
  // figures alone.
  app.frmTolvaneMain.mnuPrintBalance.onClick = [this] { balance_->Print(); };
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::ShowMain() { app_.frmTolvaneMain.frm.Show(); }

}  // namespace tolvane
