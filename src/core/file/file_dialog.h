#pragma once

#include <string>

namespace tolvane {

class Host;
struct FrmSaveAs;
struct Session;

// Fills the file dialog's lists from the disk: the drive list with the root of the file system,
// the directory list with the working directory's full path, ".." (below the root) and its
// sub-directories, the file list with the names of the working directory's files.
void RefreshFileDialog(FrmSaveAs& dialog, Host& host);

// Chooses a directory in the file dialog's directory list: the working directory moves there.
// The path is written as the lists show it.
void ChooseDirectory(FrmSaveAs& dialog, Host& host, const std::string& path);

// The handlers of the file dialog's lists, name box and buttons.
void WireFileDialog(const Session& session);

}  // namespace tolvane
