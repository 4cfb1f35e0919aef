#include "app/main_window.h"

#include "app/app.h"
#include "app/report.h"
#include "model/units.h"

namespace tolvane {

void WireMainWindow(App& app) {
  FrmTolvaneMain& main = app.model.frmTolvaneMain;
  main.tbTitle.onChange = [&app] { app.model.DataModified = true; };

  // A mouse press on a material option, whichever option and also on the selected one, fills the
  // editors' density entries; moving the selection with the keyboard does not.
  for (std::size_t i = 0; i < main.rdDensity1.size(); ++i)
    main.rdDensity1[i].onMouseDown = [&app, i] { SetEditorDensities(app.model, static_cast<int>(i)); };

  main.cmdDefineHW.onClick = [&app] { app.model.frmDefineHW.frm.Show(); };
  main.cmdDefineFusalage.onClick = [&app] { app.model.frmFus.frm.Show(); };
  main.cmdDefineWing.onClick = [&app] { app.model.frmWing.frm.Show(); };
  main.cmdDefineTail.onClick = [&app] { app.model.frmTail.frm.Show(); };
  main.mnuConversions.onClick = [&app] { app.model.frmConversions.frm.Show(); };
  main.mnuAbout.onClick = [&app] { app.model.frmAbout.frm.Show(); };
  main.mnuPrint.onClick = [&app] { PrintReport(app); };
  app.model.frmAbout.cmdClose.onClick = [&app] { app.model.frmAbout.frm.Hide(); };
}

}  // namespace tolvane
