#include "gui/file_dialog.h"

#include <QGridLayout>

#include "gui/component_list_view.h"
#include "gui/window_parts.h"
#include "model/windows.h"

namespace tolvane {

namespace {

ComponentListView* MakeFileList(ComponentList& list, ComponentListView::ClickOn clickOn, const char* name,
                                QWidget* parent) {
  auto* view = new ComponentListView(list, clickOn, parent);
  view->setObjectName(QString::fromLatin1(name));
  // File names read better in the window's own font than in the lists' fixed-pitch one.
  view->setFont(parent->font());
  return view;
}

}  // namespace

FileDialog::FileDialog(FrmSaveAs& dialog, QWidget* parent) : ToolWindow(dialog.frm, parent) {
  auto* layout = new QGridLayout(this);
  QLineEdit* name = MakeEntry(dialog.tbFileName, "tbFileName", this);
  name->setFont(font());
  name->setAccessibleName(QStringLiteral("File name"));
  layout->addWidget(name, 0, 0);
  ComponentListView* drives = MakeFileList(dialog.drlbDrives, ComponentListView::ClickOn::Choice, "drlbDrives", this);
  drives->setFixedHeight(drives->HeightForLines(3));
  drives->setAccessibleName(QStringLiteral("Drives"));
  layout->addWidget(drives, 0, 1);
  ComponentListView* directories = MakeFileList(dialog.dlbDir, ComponentListView::ClickOn::Opening, "dlbDir", this);
  directories->setAccessibleName(QStringLiteral("Directories"));
  layout->addWidget(directories, 1, 0);
  ComponentListView* files = MakeFileList(dialog.flbFiles, ComponentListView::ClickOn::Choice, "flbFiles", this);
  files->setAccessibleName(QStringLiteral("Files"));
  layout->addWidget(files, 1, 1);
  layout->setRowStretch(1, 1);
  auto* ok = new QHBoxLayout;
  ok->addWidget(MakeButton(dialog.cmdOK, "cmdOK", this));
  ok->addStretch();
  layout->addLayout(ok, 2, 0);
  auto* cancel = new QHBoxLayout;
  cancel->addStretch();
  cancel->addWidget(MakeButton(dialog.cmdCancel, "cmdCancel", this));
  layout->addLayout(cancel, 2, 1);
  resize(520, 360);
}

}  // namespace tolvane
