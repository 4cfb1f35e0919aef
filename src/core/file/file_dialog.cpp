#include "file/file_dialog.h"

#include <filesystem>

#include "app/app.h"
#include "file/document_commands.h"
#include "file/file_system.h"
#include "file/model_file.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kParentDirectory = "..";
constexpr std::string_view kRoot = "/";
// The directory list shows the working directory itself on its first line.
constexpr std::int16_t kWorkingDirectoryLine = 0;

void FillList(ComponentList& list, const std::vector<std::string>& lines) {
  list.Clear();
  for (const std::string& line : lines) list.AddItem(line);
}

// The lists show names as the program's texts hold them; the file system spells them its own way.
std::string TextOf(App& app, const fs::path& name) { return app.host.TextOfFileName(name.string()); }

// The directory that line `index` of the directory list stands for, as the file system spells it.
// The first line shows the working directory; while the program still works there, the path is
// taken from the disk, so that a path with characters the texts cannot hold is not lost.
fs::path DirectoryOfLine(App& app, const ComponentList& dirs, std::int16_t index) {
  const std::string& first = dirs.Line(kWorkingDirectoryLine);
  std::error_code ec;
  const fs::path working = fs::current_path(ec);
  const fs::path shown = !ec && TextOf(app, working) == first ? working : fs::path(app.host.SystemFileName(first));
  if (index == kWorkingDirectoryLine) return shown;
  if (dirs.Line(index) == kParentDirectory) return shown.parent_path();
  return shown / app.host.SystemFileName(dirs.Line(index));
}

bool EnterDirectory(const std::string& path) {
  std::error_code ec;
  const fs::path directory = fs::canonical(path, ec);
  if (ec || !fs::is_directory(directory, ec)) return false;
  fs::current_path(directory, ec);
  return !ec;
}

// A directory that does not exist or cannot be entered is refused as a list action is.
void MoveToDirectory(App& app, const std::string& systemPath) {
  if (!EnterDirectory(systemPath)) app.host.Beep();
  RefreshFileDialog(app);
}

void ChooseSelectedDirectory(App& app) {
  const ComponentList& dirs = app.model.frmSaveAs.dlbDir;
  if (dirs.ListIndex() >= 0) MoveToDirectory(app, DirectoryOfLine(app, dirs, dirs.ListIndex()).string());
}

void ChooseSelectedDrive(App& app) {
  const ComponentList& drives = app.model.frmSaveAs.drlbDrives;
  if (drives.ListIndex() >= 0) ChooseDirectory(app, drives.Text());
}

void PutClickedFileName(App& app) {
  FrmSaveAs& dialog = app.model.frmSaveAs;
  if (dialog.flbFiles.ListIndex() >= 0) dialog.tbFileName.SetText(dialog.flbFiles.Text());
}

// OK and Enter in the name box: the dialog closes in every outcome, once the save or the load
// has reported it.
void ConfirmFileName(App& app) {
  FrmSaveAs& dialog = app.model.frmSaveAs;
  const std::string name = dialog.tbFileName.Text();
  if (app.model.frmSaveAs.DialogSaves)
    SaveModelFile(app, name);
  else
    LoadModelFile(app, name);
  dialog.frm.Hide();
}

}  // namespace

void RefreshFileDialog(App& app) {
  FrmSaveAs& dialog = app.model.frmSaveAs;
  std::error_code ec;
  const fs::path working = fs::current_path(ec);

  FillList(dialog.drlbDrives, {std::string(kRoot)});
  dialog.drlbDrives.SetListIndex(0);

  std::vector<std::string> dirs = {TextOf(app, working)};
  if (working.has_relative_path()) dirs.emplace_back(kParentDirectory);
  const std::size_t room = static_cast<std::size_t>(ComponentList::kMaxLines) - dirs.size();
  for (const std::string& name : ListSubdirectories(working.string(), room)) dirs.push_back(TextOf(app, name));
  FillList(dialog.dlbDir, dirs);
  dialog.dlbDir.SetListIndex(kWorkingDirectoryLine);

  std::vector<std::string> files = ListFiles(working.string(), ComponentList::kMaxLines);
  for (std::string& name : files) name = TextOf(app, name);
  FillList(dialog.flbFiles, files);
}

void ChooseDirectory(App& app, const std::string& path) { MoveToDirectory(app, app.host.SystemFileName(path)); }

void WireFileDialog(App& app) {
  FrmSaveAs& dialog = app.model.frmSaveAs;
  dialog.drlbDrives.onClick = [&app] { ChooseSelectedDrive(app); };
  dialog.dlbDir.onClick = [&app] { ChooseSelectedDirectory(app); };
  dialog.flbFiles.onClick = [&app] { PutClickedFileName(app); };
  dialog.tbFileName.onEnter = [&app] { ConfirmFileName(app); };
  dialog.cmdOK.onClick = [&app] { ConfirmFileName(app); };
  dialog.cmdCancel.onClick = [&dialog] { dialog.frm.Hide(); };
}

}  // namespace tolvane
