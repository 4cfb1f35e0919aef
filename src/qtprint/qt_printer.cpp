#include "qtprint/qt_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/print_zones.h"
#include "model/errors.h"
#include "qtprint/fixed_font.h"
#include "qtprint/qt_text.h"

namespace tolvane {

namespace {

constexpr int kDefaultFontPoints = 10;
// The report's widest line, a rib line with its contribution columns, is 113 characters; a page
// too narrow for them in the chosen font squeezes the font sideways rather than cutting lines.
constexpr int kPageColumns = 114;
constexpr int kFullStretch = 100;
constexpr double kSideMarginMm = 5;
constexpr double kTopBottomMarginMm = 10;
constexpr int kLongestBaseName = 100;
const char* const kPlainBaseName = "report";

QString DocumentBaseName(const QString& title) {
  QString base;
  for (const QChar c : title.trimmed()) {
    const bool unfit = c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c);
    base += unfit ? QLatin1Char('_') : c;
  }
  base = base.left(kLongestBaseName).trimmed();
  const bool onlyDots = base.count(QLatin1Char('.')) == base.size();
  return onlyDots ? QString::fromLatin1(kPlainBaseName) : base;
}

}  // namespace

QString FreePdfName(const QString& directory, const QString& title) {
  const QString base = DocumentBaseName(title);
  const QDir dir(directory);
  QString name = dir.filePath(base + QStringLiteral(".pdf"));
  for (int n = 2; QFileInfo::exists(name); ++n) name = dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base).arg(n));
  return name;
}

QtPrinter::QtPrinter(Host* host)
    : host_(host), fontName_(FromQt(FixedPitchFont(kDefaultFontPoints).family())), fontSize_(kDefaultFontPoints) {}

QtPrinter::QtPrinter(std::string pdfFile) : QtPrinter(nullptr) { fixedPdfFile_ = QString::fromStdString(pdfFile); }

QtPrinter::~QtPrinter() {
  if (painter_.isActive()) painter_.end();
}

int QtPrinter::FontCount() {
  families_ = QFontDatabase::families();
  return static_cast<int>(families_.size());
}

std::string QtPrinter::FontName(int index) {
  if (families_.isEmpty()) families_ = QFontDatabase::families();
  if (index < 0 || index >= families_.size()) throw Failure(kErrPrinterProperty);
  return FromQt(families_[index]);
}

void QtPrinter::SetFontName(const std::string& name) {
  fontName_ = name;
  if (painter_.isActive()) ApplyFont();
}

void QtPrinter::SetFontSize(int points) {
  if (points <= 0) throw Failure(kErrPrinterProperty);
  fontSize_ = points;
  if (painter_.isActive()) ApplyFont();
}

void QtPrinter::PrintLine(const std::vector<std::string>& items) {
  const QString text = ToQt(LayOutPrintZones(items));
  BeginDocument(text);
  if (y_ + lineHeight_ > device_->height()) NewPage();
  painter_.drawText(QPointF(0, y_ + ascent_), text);
  y_ += lineHeight_;
}

void QtPrinter::NewPage() {
  if (!painter_.isActive()) BeginDocument(QString());
  if (!device_->newPage()) throw Failure(kErrPrinter);
  StartPage();
}

void QtPrinter::EndDoc() {
  if (!painter_.isActive()) return;
  const bool ended = painter_.end();
  device_.reset();
  if (!ended) throw Failure(kErrPrinter);
  if (host_ && !pdfOutput_.isEmpty() && fixedPdfFile_.isEmpty()) {
    const QString where = QDir::toNativeSeparators(QFileInfo(pdfOutput_).absoluteFilePath());
    host_->MessageBox("Print", "No printer is installed. The report was written to " + FromQt(where), Buttons::OK);
  }
}

void QtPrinter::BeginDocument(const QString& firstLine) {
  if (painter_.isActive()) return;
  const QList<QPrinterInfo> printers = QPrinterInfo::availablePrinters();
  if (!fixedPdfFile_.isEmpty() || printers.isEmpty()) {
    device_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    pdfOutput_ = fixedPdfFile_.isEmpty() ? FreePdfName(QDir::currentPath(), firstLine) : fixedPdfFile_;
    device_->setOutputFormat(QPrinter::PdfFormat);
    device_->setOutputFileName(pdfOutput_);
  } else {
    const QPrinterInfo chosen =
        QPrinterInfo::defaultPrinter().isNull() ? printers.front() : QPrinterInfo::defaultPrinter();
    device_ = std::make_unique<QPrinter>(chosen, QPrinter::HighResolution);
    pdfOutput_.clear();
  }
  device_->setDocName(firstLine.trimmed().isEmpty() ? QString::fromLatin1(kPlainBaseName) : firstLine.trimmed());
  device_->setPageMargins(QMarginsF(kSideMarginMm, kTopBottomMarginMm, kSideMarginMm, kTopBottomMarginMm),
                          QPageLayout::Millimeter);
  if (!painter_.begin(device_.get())) {
    device_.reset();
    throw Failure(kErrPrinterSetup);
  }
  ApplyFont();
  StartPage();
}

void QtPrinter::ApplyFont() {
  // Only a fixed-pitch font keeps the print zones in line; any other name gets the fixed-pitch font.
  QFont font = IsFixedPitchFamily(ToQt(fontName_)) ? QFont(ToQt(fontName_)) : FixedPitchFont(fontSize_);
  font.setPointSize(fontSize_);
  font.setFixedPitch(true);
  const double lineWidth =
      QFontMetricsF(font, device_.get()).horizontalAdvance(QString(kPageColumns, QLatin1Char('0')));
  if (lineWidth > device_->width()) font.setStretch(static_cast<int>(kFullStretch * device_->width() / lineWidth));
  painter_.setFont(font);
  const QFontMetricsF metrics(font, device_.get());
  lineHeight_ = metrics.lineSpacing();
  ascent_ = metrics.ascent();
}

void QtPrinter::StartPage() { y_ = 0; }

}  // namespace tolvane
