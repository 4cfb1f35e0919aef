#include "gui/recent_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include "app/app.h"
#include "file/document_commands.h"
#include "gui/bindings.h"

namespace tolvane {

namespace {

const char* const kSettingsKey = "recentFiles";

QSettings Settings() { return QSettings(QStringLiteral("Tolvane"), QStringLiteral("Tolvane Calculator")); }

}  // namespace

RecentFiles::RecentFiles(App& app, QWidget* parent) : QMenu(parent), app_(app) {
  setObjectName(QStringLiteral("mnuOpenRecent"));
  setTitle(QStringLiteral("Open &Recent"));
  files_ = Settings().value(QString::fromLatin1(kSettingsKey)).toStringList().mid(0, kMaxFiles);
  Rebuild();
  SubscribeWhileAlive(this, app_.model.CurrentModelFile, [this] {
    const std::string& file = app_.model.CurrentModelFile;
    if (!file.empty()) Remember(QFile::decodeName(file.c_str()));
  });
}

void RecentFiles::Remember(const QString& path) {
  // Another program's run may have added files since: the list is read again before it is written.
  files_ = Settings().value(QString::fromLatin1(kSettingsKey)).toStringList();
  files_.removeAll(path);
  files_.prepend(path);
  files_ = files_.mid(0, kMaxFiles);
  Settings().setValue(QString::fromLatin1(kSettingsKey), files_);
  Rebuild();
}

void RecentFiles::Rebuild() {
  clear();
  for (int i = 0; i < files_.size(); ++i) {
    const QString path = files_[i];
    QAction* action = addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
    action->setObjectName(QStringLiteral("mnuRecent(%1)").arg(i));
    action->setToolTip(QDir::toNativeSeparators(path));
    action->setStatusTip(QDir::toNativeSeparators(path));
    // The open waits until the menu has closed: it rebuilds this very menu.
    connect(action, &QAction::triggered, this, [this, path] {
      QTimer::singleShot(0, this, [this, path] { OpenModelFile(app_.session, QFile::encodeName(path).toStdString()); });
    });
  }
  setEnabled(!files_.isEmpty());
}

}  // namespace tolvane
