#include "gui/main_window.h"

#include <QLabel>

#include "app/app.h"

namespace tolvane {

MainWindow::MainWindow(App& app, QWidget* parent) : QMainWindow(parent), app_(app) {
  setWindowTitle(QString::fromStdString(app_.frmTolvaneMain.frm.Caption()));
  setCentralWidget(new QLabel(QString::fromStdString(app_.frmTolvaneMain.tbTitle.Text()), this));
  resize(640, 420);
}

}  // namespace tolvane
