#include "app/main_window.h"

#include "app/app.h"
#include "app/report.h"
#include "model/units.h"

namespace tolvane {

void WireMainWindow(App& app) {
  FrmTolvaneMain& main = app.frmTolvaneMain;
  main.tbTitle.onChange = [&app] { app.DataModified = true; };

  // A mouse press on a material option, whichever option and also on the selected one, fills the
  // editors' density entries; moving the selection with the keyboard does not.
  for (std::size_t i = 0; i < main.rdDensity1.size(); ++i)
    main.rdDensity1[i].onMouseDown = [&app, i] { SetEditorDensities(app, static_cast<int>(i)); };

  main.cmdDefineHW.onClick = [&app] { app.frmDefineHW.frm.Show(); };
  main.cmdDefineFusalage.onClick = [&app] { app.frmFus.frm.Show(); };
  main.cmdDefineWing.onClick = [&app] { app.frmWing.frm.Show(); };
  main.cmdDefineTail.onClick = [&app] { app.frmTail.frm.Show(); };
  main.mnuConversions.onClick = [&app] { app.frmConversions.frm.Show(); };
  main.mnuAbout.onClick = [&app] { app.frmAbout.frm.Show(); };
  main.mnuPrint.onClick = [&app] { PrintReport(app); };
  app.frmAbout.cmdClose.onClick = [&app] { app.frmAbout.frm.Hide(); };
}

}  // namespace tolvane
