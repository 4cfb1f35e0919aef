#include "gui/report_output.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>

#include "app/app.h"
#include "app/desktop_commands.h"
#include "qtprint/qt_printer.h"

namespace tolvane {

ReportOutput::ReportOutput(App& app, QtPrinter& printer, QWidget* window) : QObject(window) {
  printer.SetPrintSetup([window](QPrinter& chosen) {
    QPrintDialog dialog(&chosen, window);
    return dialog.exec() == QDialog::Accepted;
  });
  printer.SetPdfFileChooser([&app](const QString&) {
    const std::optional<std::string> chosen =
        ChooseReportPdfFile(app, "No printer is installed: save the report as PDF");
    return chosen ? QFile::decodeName(chosen->c_str()) : QString();
  });
}

}  // namespace tolvane
