#include "gui/file_dialog.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QShortcut>
#include <QTimer>

#include "gui/component_list_view.h"
#include "gui/window_parts.h"
#include "model/windows.h"
#include "qtprint/qt_text.h"

namespace tolvane {

namespace {

ComponentListView* MakeFileList(FrmSaveAs& dialog, ComponentList& list, ComponentListView::ClickOn clickOn,
                                QWidget* parent) {
  auto* view = new ComponentListView(list, clickOn, parent);
  view->setObjectName(ObjectName(dialog, list));
  // File names read better in the window's own font than in the lists' fixed-pitch one.
  view->setFont(parent->font());
  return view;
}

QLabel* LabelFor(QWidget* buddy, const QString& text, const char* name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setBuddy(buddy);
  return label;
}

}  // namespace

FileDialog::FileDialog(FrmSaveAs& dialog, QWidget* parent) : ToolWindow(dialog.frm, parent), dialog_(dialog) {
  auto* layout = new QGridLayout(this);
  name_ = MakeEntry(dialog, dialog.tbFileName, this);
  name_->setFont(font());
  name_->setAccessibleName(QStringLiteral("File name"));
  ComponentListView* drives = MakeFileList(dialog, dialog.drlbDrives, ComponentListView::ClickOn::Choice, this);
  drives->setFixedHeight(drives->HeightForLines(3));
  drives->setAccessibleName(QStringLiteral("Drives"));
  ComponentListView* dirs = MakeFileList(dialog, dialog.dlbDir, ComponentListView::ClickOn::Opening, this);
  dirs->setAccessibleName(QStringLiteral("Directories"));
  ComponentListView* files = MakeFileList(dialog, dialog.flbFiles, ComponentListView::ClickOn::Choice, this);
  files->setAccessibleName(QStringLiteral("Files"));
  layout->addWidget(LabelFor(name_, QStringLiteral("File &name:"), "lbFileName", this), 0, 0);
  layout->addWidget(LabelFor(drives, QStringLiteral("Dri&ves:"), "lbDrives", this), 0, 1);
  layout->addWidget(name_, 1, 0, Qt::AlignTop);
  layout->addWidget(drives, 1, 1);
  layout->addWidget(LabelFor(dirs, QStringLiteral("&Directories:"), "lbDirectories", this), 2, 0);
  layout->addWidget(LabelFor(files, QStringLiteral("F&iles:"), "lbFiles", this), 2, 1);
  layout->addWidget(dirs, 3, 0);
  layout->addWidget(files, 3, 1);
  layout->setRowStretch(3, 1);
  auto* ok = new QHBoxLayout;
  ok->addWidget(MakeButton(dialog, dialog.cmdOK, this));
  ok->addStretch();
  layout->addLayout(ok, 4, 0);
  auto* cancel = new QHBoxLayout;
  cancel->addStretch();
  cancel->addWidget(MakeButton(dialog, dialog.cmdCancel, this));
  layout->addLayout(cancel, 4, 1);
  resize(520, 380);

  // Opening a file puts its name into the box, as choosing it does, and confirms it. The save or
  // load waits until the list has finished its event, since it hides the dialog and refills the
  // list.
  connect(files, &QAbstractItemView::activated, this, [this](const QModelIndex& index) {
    if (index.row() != dialog_.flbFiles.ListIndex()) return;
    QTimer::singleShot(0, this, [this, row = index.row()] {
      dialog_.flbFiles.ClickLine(static_cast<std::int16_t>(row));
      dialog_.cmdOK.Click();
    });
  });
  // Typing over the selected name keeps the extension after the cursor; a user who types the
  // whole name, extension and all, means that name and not one with the extension twice.
  connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const qsizetype cursor = name_->cursorPosition();
    const QString kept = text.mid(cursor);
    if (kept.startsWith(QLatin1Char('.')) && text.left(cursor).endsWith(kept, Qt::CaseInsensitive))
      dialog_.tbFileName.SetText(FromQt(text.left(cursor)));
  });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  escape->setContext(Qt::WindowShortcut);
  connect(escape, &QShortcut::activated, this, [this] { dialog_.cmdCancel.Click(); });
}

void FileDialog::showEvent(QShowEvent* event) {
  ToolWindow::showEvent(event);
  SelectName();
  // Activating the window may move the cursor again: the name is chosen once more after it.
  QTimer::singleShot(0, this, &FileDialog::SelectName);
}

void FileDialog::SelectName() {
  name_->setFocus(Qt::OtherFocusReason);
  const QString text = name_->text();
  const qsizetype extension = text.lastIndexOf(QLatin1Char('.'));
  name_->setSelection(0, static_cast<int>(extension < 0 ? text.size() : extension));
}

}  // namespace tolvane
