#pragma once

#include <QMenu>
#include <QStringList>

namespace tolvane {

class App;

// File > Open Recent: the last eight models opened or saved, newest first, kept across runs in
// the user's settings. Choosing one opens it as Open does, asking first when the model is
// modified.
class RecentFiles : public QMenu {
  Q_OBJECT
public:
  static constexpr int kMaxFiles = 8;

  RecentFiles(App& app, QWidget* parent = nullptr);

  QStringList Files() const { return files_; }

private:
  void Remember(const QString& path);
  void Rebuild();

  App& app_;
  QStringList files_;
};

}  // namespace tolvane
