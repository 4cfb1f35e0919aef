#include "gui/recent_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include "app/app.h"
#include "gui/bindings.h"

namespace tolvane {

RecentFiles::RecentFiles(App& app, QWidget* parent) : QMenu(parent), app_(app) {
  setObjectName(QStringLiteral("mnuOpenRecent"));
  DesktopCommands& commands = app_.model.commands;
  BindAction(menuAction(), commands.mnuOpenRecent, QLatin1Char('R'));
  connect(this, &QMenu::aboutToShow, this, [&commands] { commands.mnuOpenRecent.Click(); });
  Rebuild();
  SubscribeWhileAlive(this, commands.lstRecentFiles, [this](const ListChange&) { Rebuild(); });
}

QStringList RecentFiles::Files() const {
  const ComponentList& list = app_.model.commands.lstRecentFiles;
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
    action->setObjectName(QStringLiteral("mnuRecent(%1)").arg(i));
    action->setToolTip(QDir::toNativeSeparators(path));
    action->setStatusTip(QDir::toNativeSeparators(path));
    // The open waits until the menu has closed: it rebuilds this very menu. The line is found
    // again then, by its file.
    connect(action, &QAction::triggered, this, [this, path] {
      QTimer::singleShot(0, this, [this, path] {
        const int line = static_cast<int>(Files().indexOf(path));
        if (line >= 0) app_.model.commands.lstRecentFiles.ClickLine(static_cast<std::int16_t>(line));
      });
    });
  }
  setEnabled(!files.isEmpty());
}

}  // namespace tolvane
