#include <QApplication>
#include <QTimer>

#include "app/app.h"
#include "gui/main_window.h"
#include "gui/model_opening.h"
#include "gui/program_windows.h"
#include "gui/qt_host.h"
#include "qtprint/qt_printer.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Where the settings live (~/.config/tolvane/tolvane.conf) and the desktop file the windows belong to.
  QApplication::setOrganizationName(QStringLiteral("tolvane"));
  QApplication::setApplicationName(QStringLiteral("tolvane"));
  QGuiApplication::setDesktopFileName(QStringLiteral("tolvane"));
  tolvane::QtHost host;
  tolvane::QtPrinter printer(&host);
  tolvane::App app(host, printer);
  tolvane::ProgramWindows windows(app, &printer);
  host.SetParentWindow(&windows.Main());
  // A model named on the command line opens once the window is up.
  QTimer::singleShot(0, &windows.Main(), [&app] { tolvane::OpenModelFromArguments(app, QApplication::arguments()); });
  return application.exec();
}
