#include "editors/editor_commands.h"

#include <functional>

#include "app/app.h"
#include "app/recalculate.h"
#include "editors/line_copy.h"
#include "editors/list_editing.h"
#include "model/line_formats.h"

namespace tolvane {
namespace {

// The Add, Replace, Delete and Clear All buttons of one list: Add, Replace and Delete always end
// in a recalculation, also when they refused; Clear All recalculates only when confirmed.
void WireListButtons(App& app, ComponentList& list, std::function<std::string()> build, Button& add, Button& replace,
                     Button& remove, Button& clear, std::string what) {
  add.onClick = [&app, &list, build] {
    AddListLine(app, list, build());
    DoCalcs(app);
  };
  replace.onClick = [&app, &list, build] {
    ReplaceListLine(app, list, build());
    DoCalcs(app);
  };
  remove.onClick = [&app, &list] {
    DeleteListLine(app, list);
    DoCalcs(app);
  };
  clear.onClick = [&app, &list, what] { ClearList(app, list, what); };
}

void WireSurfaceEditor(App& app, FlyingSurface& s) {
  WireListButtons(
      app, s.lstSparList, [&s] { return BuildSparBuffer(s); }, s.cmdSparAdd, s.cmdSparReplace, s.cmdSparDelete,
      s.cmdClearSpar, "Spar");
  WireListButtons(
      app, s.lstRibList, [&s] { return BuildRibBuffer(s); }, s.cmdRibAdd, s.cmdRibReplace, s.cmdRibDelete,
      s.cmdClearRib, "Rib");
  s.cmdSparCopy.onClick = [&s] { CopySparLine(s); };
  s.cmdRibCopy.onClick = [&app, &s] { CopyRibLine(s, app.host); };
  s.cmdWingHide.onClick = [&s] { s.frm.Hide(); };
}

}  // namespace

void WireEditorCommands(App& app) {
  FrmDefineHW& hw = app.model.frmDefineHW;
  WireListButtons(
      app, hw.lstHWList, [&hw] { return BuildHWBuffer(hw); }, hw.cmdHWAdd, hw.cmdHWReplace, hw.cmdHWDelete,
      hw.cmdClearHW, "Hardware");
  hw.cmdHWCopy.onClick = [&app] { CopyHWLine(app.model.frmDefineHW, app.host); };
  hw.cmdCloseDefineHW.onClick = [&hw] { hw.frm.Hide(); };

  FrmFus& fus = app.model.frmFus;
  WireListButtons(
      app, fus.lstFusList, [&fus] { return BuildSheetBuffer(fus); }, fus.cmdFusAdd, fus.cmdFusReplace, fus.cmdFusDelete,
      fus.cmdClearFus, "Sheet & Stringer");
  WireListButtons(
      app, fus.lstFormList, [&fus] { return BuildFormerBuffer(fus); }, fus.cmdFormAdd, fus.cmdFormReplace,
      fus.cmdFormDelete, fus.cmdClearForm, "Formers");
  fus.cmdFusCopy.onClick = [&fus] { CopySheetLine(fus); };
  fus.cmdFormCopy.onClick = [&fus] { CopyFormerLine(fus); };
  fus.cmdCloseDefineFus.onClick = [&fus] { fus.frm.Hide(); };

  WireSurfaceEditor(app, app.model.frmWing);
  WireSurfaceEditor(app, app.model.frmTail);
}

}  // namespace tolvane
