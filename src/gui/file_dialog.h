#pragma once

#include "gui/window_binding.h"

namespace tolvane {

struct FrmSaveAs;

// The file dialog: the name box and the drive list at the top, the directory list and the file
// list below them, OK and Cancel at the bottom. It shows the core's lists; choosing a directory
// (a double click or Enter on its line) and choosing a drive or a file run the lists' own handlers.
class FileDialog : public ToolWindow {
  Q_OBJECT
public:
  explicit FileDialog(FrmSaveAs& dialog, QWidget* parent = nullptr);
};

}  // namespace tolvane
