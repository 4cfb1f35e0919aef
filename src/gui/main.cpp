#include <QApplication>

#include "app/app.h"
#include "gui/main_window.h"
#include "gui/program_windows.h"
#include "gui/qt_host.h"
#include "qtprint/qt_printer.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  tolvane::QtHost host;
  tolvane::QtPrinter printer(&host);
  tolvane::App app(host, printer);
  tolvane::ProgramWindows windows(app);
  host.SetParentWindow(&windows.Main());
  return application.exec();
}
