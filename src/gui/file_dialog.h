#pragma once

#include "gui/window_binding.h"

class QLineEdit;

namespace tolvane {

struct FrmSaveAs;

// The file dialog: the name box and the drive list at the top, the directory list and the file
// list below them, each under its label, OK and Cancel at the bottom. It shows the core's lists;
// choosing a directory (a double click or Enter on its line) and choosing a drive or a file run
// the lists' own handlers. Opening a file (a double click or Enter on its line) confirms it as OK
// does, and Escape cancels.
class FileDialog : public ToolWindow {
  Q_OBJECT
public:
  explicit FileDialog(FrmSaveAs& dialog, QWidget* parent = nullptr);

protected:
  // Typing goes into the name box each time the dialog opens, replacing the name before its
  // extension and keeping the rest of the box's text.
  void showEvent(QShowEvent* event) override;

private:
  void SelectName();

  FrmSaveAs& dialog_;
  QLineEdit* name_;
};

}  // namespace tolvane
