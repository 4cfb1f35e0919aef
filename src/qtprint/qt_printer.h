#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "model/host.h"

class QBuffer;
class QPagedPaintDevice;
class QPrinter;

namespace tolvane {

// The report's printer: each line is laid out in 14-column print zones and painted in a
// fixed-pitch font at the chosen size, a new page starting when a page is full. A line wider than
// the page (a long title) wraps onto the next line. The document begins with its first line and
// is sent at its end.
//
// Printed on the system's printer; a system without one gets the report as a PDF file, which the
// user names where the windows offer it, else in the working directory under a name no file has
// yet. A PDF file is written whole when its document ends, beside its name first and then renamed
// into place, so that no file ever holds half a report.
class QtPrinter : public Printer {
public:
  // Asked for the PDF file of a document when no printer is installed, with the name to offer;
  // an empty answer drops the document.
  using PdfFileChooser = std::function<QString(const QString& suggestedName)>;
  // Shown before a document goes to the system's printer, to choose and set it up; false drops
  // the document.
  using PrintSetup = std::function<bool(QPrinter& printer)>;

  explicit QtPrinter(Host* host = nullptr);
  // Every document goes into this PDF file, replacing it.
  explicit QtPrinter(std::string pdfFile);
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  void SetPdfFileChooser(PdfFileChooser chooser) { choosePdfFile_ = std::move(chooser); }
  void SetPrintSetup(PrintSetup setup) { printSetup_ = std::move(setup); }
  // The next document only goes onto this printer (a preview's), which stays the caller's.
  void SendNextDocumentTo(QPrinter* printer);
  // The next document only goes into this PDF file, which replaces a file of that name.
  void SendNextDocumentToPdf(const QString& path);
  void SendNextDocumentToPdf(const std::string& path) override;

  int FontCount() override;
  std::string FontName(int index) override;
  std::string CurrentFontName() override { return fontName_; }
  void SetFontName(const std::string& name) override;
  int FontSize() override { return fontSize_; }
  void SetFontSize(int points) override;
  void PrintLine(const std::vector<std::string>& items) override;
  void NewPage() override;
  void EndDoc() override;
  // A printer's job is cancelled; a PDF document is dropped before any of it reaches a file.
  void AbortDoc() override;

private:
  void BeginDocument(const QString& firstLine);
  void OpenPdf(const QString& path, bool replacing);
  void OpenFreePdf(const QString& firstLine);
  void WriteInto(const QString& path, bool freeName);
  void PlacePdf(const QByteArray& document);
  void ApplyFont();
  void StartPage();
  void PaintLine(const QString& text);
  void CloseDocument();

  Host* host_ = nullptr;
  QString fixedPdfFile_;
  PdfFileChooser choosePdfFile_;
  PrintSetup printSetup_;
  QPrinter* nextPrinter_ = nullptr;
  QString nextPdfFile_;

  QStringList families_;
  std::string fontName_;
  int fontSize_;

  std::unique_ptr<QBuffer> pdfBuffer_;
  std::unique_ptr<QPagedPaintDevice> ownDevice_;
  QPagedPaintDevice* device_ = nullptr;
  QPrinter* printerDevice_ = nullptr;  // the device when it is a printer, for cancelling its job
  QPainter painter_;
  QString pdfOutput_;
  bool pdfFreeName_ = false;  // the program chose the name: it takes one no file has yet
  QString pdfTitle_;          // the first line, which a free name is made from
  bool announcePdf_ = false;  // the user did not name the PDF file: tell where it went
  bool dropping_ = false;     // the user declined the document: its lines go nowhere
  double y_ = 0;
  double lineHeight_ = 0;
  double ascent_ = 0;
  int columns_ = 0;  // characters that fit on a line in the current font
};

// The first name "<base>.pdf", "<base> (2).pdf", ... in the directory that no file or link has
// yet. The base is the document's title made fit for a file name, or "report".
QString FreePdfName(const QString& directory, const QString& title);

// The document's title made fit for a file name, or "report".
QString DocumentBaseName(const QString& title);

}  // namespace tolvane
