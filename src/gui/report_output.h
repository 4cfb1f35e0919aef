#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace tolvane {

class App;
class QtPrinter;

// Where the report goes from the windows: File > Print Preview shows it before printing, File >
// Export PDF writes it to a PDF file the user names, and Print asks with the standard print
// dialog when a printer is installed, or for a PDF file as Export PDF does when none is.
class ReportOutput : public QObject {
  Q_OBJECT
public:
  // Asks for the PDF file to write, offering `suggested`; empty when the user cancels.
  using PdfFileQuestion = std::function<QString(const QString& suggested)>;

  ReportOutput(App& app, QtPrinter& printer, QWidget* window);

  // The standard save dialog unless a test gives its own answer.
  void SetPdfFileQuestion(PdfFileQuestion question) { askPdfFile_ = std::move(question); }

  void ShowPreview();
  // Paints the report onto the preview's printer, without "Print Data?".
  void PaintPreview(QPrinter* printer);
  void ExportPdf();
  // The PDF file offered first: the model's file name with ".pdf", beside the model; for a model
  // without a file, its title in the working directory.
  QString SuggestedPdfFile() const;

private:
  QString AskPdfFile(const QString& caption);

  App& app_;
  QtPrinter& printer_;
  QWidget* window_;
  PdfFileQuestion askPdfFile_;
};

}  // namespace tolvane
