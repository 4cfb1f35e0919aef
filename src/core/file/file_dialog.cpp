#include "file/file_dialog.h"

#include <filesystem>

#include "file/file_system.h"
#include "file/model_file.h"
#include "model/session.h"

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
std::string TextOf(Host& host, const fs::path& name) { return host.TextOfFileName(name.string()); }

// The directory that line `index` of the directory list stands for, as the file system spells it.
// The first line shows the working directory; while the program still works there, the path is
// taken from the disk, so that a path with characters the texts cannot hold is not lost.
fs::path DirectoryOfLine(Host& host, const ComponentList& dirs, std::int16_t index) {
  const std::string& first = dirs.Line(kWorkingDirectoryLine);
  std::error_code ec;
  const fs::path working = fs::current_path(ec);
  const fs::path shown = !ec && TextOf(host, working) == first ? working : fs::path(host.SystemFileName(first));
  if (index == kWorkingDirectoryLine) return shown;
  if (dirs.Line(index) == kParentDirectory) return shown.parent_path();
  return shown / host.SystemFileName(dirs.Line(index));
}

bool EnterDirectory(const std::string& path) {
  std::error_code ec;
  const fs::path directory = fs::canonical(path, ec);
  if (ec || !fs::is_directory(directory, ec)) return false;
  fs::current_path(directory, ec);
  return !ec;
}

// A directory that does not exist or cannot be entered is refused as a list action is.
void MoveToDirectory(FrmSaveAs& dialog, Host& host, const std::string& systemPath) {
  if (!EnterDirectory(systemPath)) host.Beep();
  RefreshFileDialog(dialog, host);
}

void ChooseSelectedDirectory(FrmSaveAs& dialog, Host& host) {
  const ComponentList& dirs = dialog.dlbDir;
  if (dirs.ListIndex() >= 0) MoveToDirectory(dialog, host, DirectoryOfLine(host, dirs, dirs.ListIndex()).string());
}

void ChooseSelectedDrive(FrmSaveAs& dialog, Host& host) {
  const ComponentList& drives = dialog.drlbDrives;
  if (drives.ListIndex() >= 0) ChooseDirectory(dialog, host, drives.Text());
}

void PutClickedFileName(FrmSaveAs& dialog) {
  if (dialog.flbFiles.ListIndex() >= 0) dialog.tbFileName.SetText(dialog.flbFiles.Text());
}

// OK and Enter in the name box: the dialog closes in every outcome, once the save or the load
// has reported it.
void ConfirmFileName(const Session& session) {
  FrmSaveAs& dialog = session.model.frmSaveAs;
  const std::string name = dialog.tbFileName.Text();
  if (dialog.DialogSaves)
    SaveModelFile(session, name);
  else
    LoadModelFile(session, name);
  dialog.frm.Hide();
}

}  // namespace

void RefreshFileDialog(FrmSaveAs& dialog, Host& host) {
  std::error_code ec;
  const fs::path working = fs::current_path(ec);

  FillList(dialog.drlbDrives, {std::string(kRoot)});
  dialog.drlbDrives.SetListIndex(0);

  std::vector<std::string> dirs = {TextOf(host, working)};
  if (working.has_relative_path()) dirs.emplace_back(kParentDirectory);
  const std::size_t room = static_cast<std::size_t>(ComponentList::kMaxLines) - dirs.size();
  for (const std::string& name : ListSubdirectories(working.string(), room)) dirs.push_back(TextOf(host, name));
  FillList(dialog.dlbDir, dirs);
  dialog.dlbDir.SetListIndex(kWorkingDirectoryLine);

  std::vector<std::string> files = ListFiles(working.string(), ComponentList::kMaxLines);
  for (std::string& name : files) name = TextOf(host, name);
  FillList(dialog.flbFiles, files);
}

void ChooseDirectory(FrmSaveAs& dialog, Host& host, const std::string& path) {
  MoveToDirectory(dialog, host, host.SystemFileName(path));
}

void WireFileDialog(const Session& session) {
  FrmSaveAs& dialog = session.model.frmSaveAs;
  Host& host = session.host;
  dialog.drlbDrives.onClick = [&dialog, &host] { ChooseSelectedDrive(dialog, host); };
  dialog.dlbDir.onClick = [&dialog, &host] { ChooseSelectedDirectory(dialog, host); };
  dialog.flbFiles.onClick = [&dialog] { PutClickedFileName(dialog); };
  dialog.tbFileName.onEnter = [session] { ConfirmFileName(session); };
  dialog.cmdOK.onClick = [session] { ConfirmFileName(session); };
  dialog.cmdCancel.onClick = [&dialog] { dialog.frm.Hide(); };
}

}  // namespace tolvane
