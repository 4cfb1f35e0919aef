#pragma once

#include <QMainWindow>

namespace tolvane {

class App;

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  explicit MainWindow(App& app, QWidget* parent = nullptr);

private:
  App& app_;
};

}  // namespace tolvane
