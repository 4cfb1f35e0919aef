#include "gui/report_output.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/app.h"
#include "app/report.h"
#include "gui/bindings.h"
#include "qtprint/qt_printer.h"

namespace tolvane {

namespace {

const char* const kPdfFilter = "PDF files (*.pdf)";

}  // namespace

ReportOutput::ReportOutput(App& app, QtPrinter& printer, QWidget* window)
    : QObject(window), app_(app), printer_(printer), window_(window) {
  printer_.SetPrintSetup([this](QPrinter& chosen) {
    QPrintDialog dialog(&chosen, window_);
    return dialog.exec() == QDialog::Accepted;
  });
  printer_.SetPdfFileChooser(
      [this](const QString&) { return AskPdfFile(QStringLiteral("No printer is installed: save the report as PDF")); });
}

void ReportOutput::ShowPreview() {
  QPrintPreviewDialog dialog(window_);
  dialog.setObjectName(QStringLiteral("printPreview"));
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &ReportOutput::PaintPreview);
  dialog.exec();
}

void ReportOutput::PaintPreview(QPrinter* printer) {
  printer_.SendNextDocumentTo(printer);
  PrintReport(app_, PrintQuestion::Skip);
}

void ReportOutput::ExportPdf() {
  const QString path = AskPdfFile(QStringLiteral("Export PDF"));
  if (path.isEmpty()) return;
  printer_.SendNextDocumentToPdf(path);
  PrintReport(app_, PrintQuestion::Skip);
}

QString ReportOutput::SuggestedPdfFile() const {
  const std::string& file = app_.model.CurrentModelFile;
  if (!file.empty()) {
    const QFileInfo model(QFile::decodeName(file.c_str()));
    return model.dir().filePath(model.completeBaseName() + QStringLiteral(".pdf"));
  }
  return QDir::current().filePath(DocumentBaseName(ToQt(app_.model.frmTolvaneMain.tbTitle.Text())) +
                                  QStringLiteral(".pdf"));
}

QString ReportOutput::AskPdfFile(const QString& caption) {
  if (askPdfFile_) return askPdfFile_(SuggestedPdfFile());
  return QFileDialog::getSaveFileName(window_, caption, SuggestedPdfFile(), QString::fromLatin1(kPdfFilter));
}

}  // namespace tolvane
