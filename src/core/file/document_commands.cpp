#include "file/document_commands.h"

#include "app/app.h"
#include "file/file_dialog.h"
#include "file/model_file.h"
#include "file/model_file_sections.h"

namespace tolvane {
namespace {

constexpr std::string_view kLoseChanges = "Data has been modified .. Do you want to lose changes";
constexpr std::string_view kExitSure = "Are You Sure You Want to Exit?";
constexpr std::string_view kExitUnsaved = "Data has been modified .. Do you want Exit without Saving?";
// New leaves the half span at "1", not at the "10" the editors start with.
constexpr std::string_view kNewHalfSpan = "1";
constexpr std::string_view kNewDimension = "0";
constexpr std::string_view kBlankCoverLine = " ";

bool Confirmed(App& app, std::string_view title, std::string_view question) {
  return app.host.MessageBox(std::string(title), std::string(question), Buttons::OKCancel) == Answer::OK;
}

void ResetSurface(FlyingSurface& surface) {
  surface.tbLen.SetText(std::string(kNewHalfSpan));
  for (TextBox* box : {&surface.tbRootWd, &surface.tbTipFr, &surface.tbTipWd, &surface.tbRef})
    box->SetText(std::string(kNewDimension));
}

void BlankCoverLine(FlyingSurface& surface) {
  if (surface.lstCover.ListCount() > 0) surface.lstCover.RemoveItem(0);
  surface.lstCover.AddItem(std::string(kBlankCoverLine));
}

void NewAircraft(App& app) {
  if (!app.model.DataModified || Confirmed(app, "New Aircraft", kLoseChanges)) {
    app.model.frmTolvaneMain.tbTitle.SetText("");
    ClearAllLists(app.model);
    ResetSurface(app.model.frmWing);
    ResetSurface(app.model.frmTail);
    app.model.CurrentModelFile = "";
  }
  // The covering lines go blank also when the user kept the model.
  BlankCoverLine(app.model.frmWing);
  BlankCoverLine(app.model.frmTail);
}

// Shows the file dialog without waiting for it, in save or in load mode.
void ShowFileDialog(App& app, bool saves) {
  FrmSaveAs& dialog = app.model.frmSaveAs;
  dialog.frm.SetCaption(saves ? "Save Data To Disc in New File" : "Load Data From Disc ");
  dialog.cmdOK.SetCaption(saves ? "Save" : "Load");
  app.model.frmSaveAs.DialogSaves = saves;
  RefreshFileDialog(app);
  dialog.frm.Show();
}

void OpenModel(App& app) {
  if (app.model.DataModified && !Confirmed(app, "Load New Data", kLoseChanges)) return;
  ShowFileDialog(app, false);
}

// Saves to the file the model was last opened from or saved to; a model without one is named
// through the dialog as Save As does.
void SaveToCurrentFile(App& app) {
  const std::string& file = app.model.CurrentModelFile;
  if (file.empty()) {
    ShowFileDialog(app, true);
    return;
  }
  SaveModelFile(app, NameFromWorkingDirectory(file), Overwrite::Replace);
}

void ExitProgram(App& app) {
  if (!Confirmed(app, "Exiting Tolvane", kExitSure)) return;
  if (app.model.DataModified && !Confirmed(app, "Exiting Program", kExitUnsaved)) return;
  app.host.ExitProgram();
}

}  // namespace

void OpenModelFile(App& app, const std::string& path) {
  if (app.model.DataModified && !Confirmed(app, "Load New Data", kLoseChanges)) return;
  LoadModelFile(app, path);
}

void WireDocumentCommands(App& app) {
  FrmTolvaneMain& main = app.model.frmTolvaneMain;
  main.mnuNew.onClick = [&app] { NewAircraft(app); };
  main.Open.onClick = [&app] { OpenModel(app); };
  main.mnuSaveAs.onClick = [&app] { ShowFileDialog(app, true); };
  main.mnuExit.onClick = [&app] { ExitProgram(app); };
  main.mnuSave.onClick = [&app] { SaveToCurrentFile(app); };
  main.cmdExit.onClick = [&app] { ExitProgram(app); };
  WireFileDialog(app);
}

}  // namespace tolvane
