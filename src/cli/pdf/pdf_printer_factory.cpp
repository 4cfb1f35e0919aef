#include "cli/pdf/pdf_printer_factory.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "qtprint/qt_printer.h"

namespace tolvane {

PdfPrinterFactory MakePdfPrinterFactory(int& argc, char** argv) {
  // Fonts and painting need a GUI application, started without a display when the report asks for
  // it. The factory keeps it, so it outlives the printer it made and ends before the program does.
  auto application = std::make_shared<std::unique_ptr<QGuiApplication>>();
  return [application, &argc, argv](const std::string& path) -> std::shared_ptr<Printer> {
    if (!QGuiApplication::instance()) {
      if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
      *application = std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_shared<QtPrinter>(path);
  };
}

}  // namespace tolvane
