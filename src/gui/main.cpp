#include <QApplication>

#include "app/app.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "gui/qt_printer.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tolvane::QtHost host;
  tolvane::QtPrinter printer;
  tolvane::App app(host, printer);
  tolvane::MainWindow window(app);
  host.SetParentWindow(&window);
  window.show();
  return application.exec();
}
