#pragma once

#include <QActionGroup>
#include <QMenu>
#include <QStringList>

namespace tolvane {

class App;

// File > Open Recent: shows the core's list of recent models, newest first, each by its file
// name; choosing one clicks its line, which opens it as Open does. The list is read again as the
// menu opens, so that models another run of the program added since are there too.
class RecentFiles : public QMenu {
  Q_OBJECT
public:
  RecentFiles(App& app, QWidget* parent = nullptr);

  QStringList Files() const;

private:
  void Rebuild();

  App& app_;
  QActionGroup* lines_ = new QActionGroup(this);
};

}  // namespace tolvane
