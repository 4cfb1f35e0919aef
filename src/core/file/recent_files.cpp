#include "file/recent_files.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "file/document_commands.h"
#include "model/session.h"

namespace tolvane {
namespace {

// The host's list as the menu shows it, at most kMaxRecentFiles long.
void ShowRecentFiles(const Session& session, std::vector<std::string> files) {
  if (files.size() > kMaxRecentFiles) files.resize(kMaxRecentFiles);
  ComponentList& list = session.model.frmTolvaneMain.lstRecentFiles;
  list.Clear();
  for (std::string& file : files) list.AddItem(std::move(file));
}

// Another run of the program may have changed the host's list since: it is read again before it
// is written.
void ChangeRecentFiles(const Session& session, const std::string& file, bool first) {
  std::vector<std::string> files = session.host.StoredRecentFiles();
  std::erase(files, file);
  if (first) files.insert(files.begin(), file);
  if (files.size() > kMaxRecentFiles) files.resize(kMaxRecentFiles);
  session.host.StoreRecentFiles(files);
  ShowRecentFiles(session, std::move(files));
}

void OpenRecentFile(const Session& session) {
  ComponentList& list = session.model.frmTolvaneMain.lstRecentFiles;
  if (list.ListIndex() < 0) return;
  const std::string file = list.Line(list.ListIndex());
  list.SetListIndex(-1);
  OpenModelFile(session, file);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec) && !ec) ChangeRecentFiles(session, file, false);
}

}  // namespace

void WireRecentFiles(const Session& session) {
  ShowRecentFiles(session, session.host.StoredRecentFiles());
  session.model.frmTolvaneMain.mnuOpenRecent.onClick = [session] {
    ShowRecentFiles(session, session.host.StoredRecentFiles());
  };
  session.model.frmTolvaneMain.lstRecentFiles.onClick = [session] { OpenRecentFile(session); };
  session.model.CurrentModelFile.Subscribe([session] {
    const std::string& file = session.model.CurrentModelFile;
    if (!file.empty()) ChangeRecentFiles(session, file, true);
  });
}

}  // namespace tolvane
