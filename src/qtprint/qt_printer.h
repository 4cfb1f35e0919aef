#pragma once

#include <QFont>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "model/host.h"

class QPrinter;

namespace tolvane {

// The report's printer: each line is laid out in 14-column print zones and painted in a
// fixed-pitch font at the chosen size, a new page starting when a page is full. The document
// begins with its first line and is sent at its end.
//
// Printed on the system's printer; a system without one gets the report as a PDF file in the
// working directory, under a name no file has yet, and the host says where it went.
class QtPrinter : public Printer {
public:
  explicit QtPrinter(Host* host = nullptr);
  // Every document goes into this PDF file, replacing it.
  explicit QtPrinter(std::string pdfFile);
  ~QtPrinter() override;
  QtPrinter(const QtPrinter&) = delete;
  QtPrinter& operator=(const QtPrinter&) = delete;

  int FontCount() override;
  std::string FontName(int index) override;
  std::string CurrentFontName() override { return fontName_; }
  void SetFontName(const std::string& name) override;
  int FontSize() override { return fontSize_; }
  void SetFontSize(int points) override;
  void PrintLine(const std::vector<std::string>& items) override;
  void NewPage() override;
  void EndDoc() override;

private:
  void BeginDocument(const QString& firstLine);
  void ApplyFont();
  void StartPage();

  Host* host_ = nullptr;
  QString fixedPdfFile_;
  QStringList families_;
  std::string fontName_;
  int fontSize_;

  std::unique_ptr<QPrinter> device_;
  QPainter painter_;
  QString pdfOutput_;
  double y_ = 0;
  double lineHeight_ = 0;
  double ascent_ = 0;
};

// The first name "<base>.pdf", "<base> (2).pdf", ... in the directory that no file has yet. The
// base is the document's title made fit for a file name, or "report".
QString FreePdfName(const QString& directory, const QString& title);

}  // namespace tolvane
