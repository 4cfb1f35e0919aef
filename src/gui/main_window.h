#pragma once

#include <QMainWindow>

namespace tolvane {

class App;

// The main window: title, units, materials and coverings, the four results, the Define buttons,
// the menus and the Exit button.
class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  explicit MainWindow(App& app, QWidget* parent = nullptr);

protected:
  // Closing the window through its frame runs the Exit command with its questions; the window
  // stays when the user cancels.
  void closeEvent(QCloseEvent* event) override;

private:
  void CreateMenus();
  void CreateEditMenu();
  QLayout* CreateTitleRow(QWidget* parent);
  QWidget* CreateDefineColumn(QWidget* parent);
  QWidget* CreateMaterialColumn(QWidget* parent);
  QLayout* CreateResults(QWidget* parent);

  App& app_;
};

}  // namespace tolvane
