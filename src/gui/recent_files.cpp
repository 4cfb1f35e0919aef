#include "gui/recent_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "app/app.h"
#include "gui/bindings.h"
#include "gui/window_parts.h"

namespace tolvane {

RecentFiles::RecentFiles(App& app, QWidget* parent) : QMenu(parent), app_(app) {
  FrmTolvaneMain& main = app_.model.frmTolvaneMain;
  setObjectName(ObjectName(main, main.mnuOpenRecent));
  // The menu's lines are the recent list's, one action each.
  lines_->setObjectName(ObjectName(main, main.lstRecentFiles));
  lines_->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
  BindAction(menuAction(), main.mnuOpenRecent, QLatin1Char('R'));
  connect(this, &QMenu::aboutToShow, this, [&main] { main.mnuOpenRecent.Click(); });
  Rebuild();
  SubscribeWhileAlive(this, main.lstRecentFiles, [this](const ListChange&) { Rebuild(); });
}

QStringList RecentFiles::Files() const {
  const ComponentList& list = app_.model.frmTolvaneMain.lstRecentFiles;
  QStringList files;
  for (int i = 0; i < list.ListCount(); ++i) files << QFile::decodeName(list.Line(i).c_str());
  return files;
}

void RecentFiles::Rebuild() {
  clear();
  const QStringList files = Files();
  for (int i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    QAction* action = addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    lines_->addAction(action);
    action->setObjectName(QStringLiteral("mnuRecent(%1)").arg(i));
    action->setToolTip(QDir::toNativeSeparators(path));
    action->setStatusTip(QDir::toNativeSeparators(path));
    // The open waits until the menu has closed: it rebuilds this very menu. The line is found
    // again then, by its file.
    connect(action, &QAction::triggered, this, [this, path] {
      QTimer::singleShot(0, this, [this, path] {
        const int line = static_cast<int>(Files().indexOf(path));
        if (line >= 0) app_.model.frmTolvaneMain.lstRecentFiles.ClickLine(static_cast<std::int16_t>(line));
      });
    });
  }
  setEnabled(!files.isEmpty());
}

}  // namespace tolvane
