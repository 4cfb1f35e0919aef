#include "gui/report_output.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "app/app.h"
#include "gui/main_window.h"
#include "gui/program_windows.h"
#include "qtprint/qt_printer.h"
#include "support/fake_host.h"

namespace tolvane {
namespace {

// The text of a PDF, or nothing when the tool to read it is missing.
QString PdfText(const QString& pdf) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return {};
  QProcess process;
  process.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  process.waitForFinished();
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The windows over an App that prints through the real printer, its PDF file questions answered
// by the test.
class ReportOutputTest : public ::testing::Test {
protected:
  void SetUp() override {
    before_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workDir_.path()));
    app_.model.frmTolvaneMain.tbTitle.SetText("Ka 8");
    Output().SetPdfFileQuestion([this](const QString& suggested) {
      suggestions_ << suggested;
      return answer_;
    });
  }
  void TearDown() override { QDir::setCurrent(before_); }

  ReportOutput& Output() { return *windows_.Main().Output(); }

  QTemporaryDir workDir_;
  QTemporaryDir chosenDir_;
  QString before_;
  FakeHost host_;
  QtPrinter printer_{&host_};
  App app_{host_, printer_};
  ProgramWindows windows_{app_, &printer_};
  QStringList suggestions_;
  QString answer_;
};

TEST_F(ReportOutputTest, ThePreviewShowsTheReport) {
  const QString pdf = chosenDir_.filePath(QStringLiteral("preview.pdf"));
  QPrinter preview(QPrinter::HighResolution);
  preview.setOutputFormat(QPrinter::PdfFormat);
  preview.setOutputFileName(pdf);
  Output().PaintPreview(&preview);
  EXPECT_TRUE(host_.boxes.empty()) << "a preview does not ask \"Print Data?\"";
  const QString text = PdfText(pdf);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_TRUE(text.contains(QStringLiteral("Densities Used")));
  EXPECT_TRUE(text.contains(QStringLiteral("Ka 8"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Overall Results")));
}

TEST_F(ReportOutputTest, ThePreviewWindowOpensFromTheMenu) {
  QAction* preview = windows_.Main().findChild<QAction*>(QStringLiteral("mnuPrintPreview"));
  ASSERT_NE(preview, nullptr);
  bool shown = false;
  QTimer::singleShot(0, [&shown] {
    if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
      shown = true;
      dialog->reject();
    }
  });
  preview->trigger();
  EXPECT_TRUE(shown);
}

TEST_F(ReportOutputTest, ExportPdfWritesTheFileTheUserNames) {
  QAction* exportPdf = windows_.Main().findChild<QAction*>(QStringLiteral("mnuExportPdf"));
  ASSERT_NE(exportPdf, nullptr);
  answer_ = chosenDir_.filePath(QStringLiteral("chosen.pdf"));
  exportPdf->trigger();
  ASSERT_EQ(suggestions_.size(), 1);
  EXPECT_EQ(suggestions_[0], QDir(workDir_.path()).filePath(QStringLiteral("Ka 8.pdf")));
  EXPECT_TRUE(host_.boxes.empty());
  ASSERT_TRUE(QFile::exists(answer_));
  EXPECT_TRUE(QDir(workDir_.path()).entryList(QDir::Files).isEmpty()) << "nothing in the working directory";
  const QString text = PdfText(answer_);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_TRUE(text.contains(QStringLiteral(".. Page 2"))) << text.toStdString();
}

TEST_F(ReportOutputTest, CancellingTheFileQuestionWritesNothing) {
  answer_.clear();
  Output().ExportPdf();
  EXPECT_EQ(suggestions_.size(), 1);
  EXPECT_TRUE(QDir(workDir_.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(host_.boxes.empty());
}

// A model with a file of its own offers its name, beside it.
TEST_F(ReportOutputTest, TheModelsFileNameIsOffered) {
  app_.model.CurrentModelFile = chosenDir_.filePath(QStringLiteral("Trainer.txt")).toStdString();
  EXPECT_EQ(Output().SuggestedPdfFile(), chosenDir_.filePath(QStringLiteral("Trainer.pdf")));
}

// Without a printer, Print asks for the PDF file as Export PDF does, instead of writing into the
// working directory; declining it prints nothing and reports nothing.
TEST_F(ReportOutputTest, WithoutAPrinterPrintOffersAPdfFile) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this system has a printer";
  answer_ = chosenDir_.filePath(QStringLiteral("printed.pdf"));
  host_.answers.push_back(Answer::OK);
  app_.model.frmTolvaneMain.mnuPrint.Click();
  ASSERT_EQ(suggestions_.size(), 1);
  EXPECT_TRUE(QFile::exists(answer_));
  EXPECT_TRUE(QDir(workDir_.path()).entryList(QDir::Files).isEmpty());
  ASSERT_EQ(host_.boxes.size(), 1u) << "only \"Print Data?\"";

  answer_.clear();
  host_.answers.push_back(Answer::OK);
  app_.model.frmTolvaneMain.mnuPrint.Click();
  EXPECT_EQ(host_.boxes.size(), 2u);
  EXPECT_EQ(QDir(chosenDir_.path()).entryList(QDir::Files).size(), 1);

  // The next report, accepted, is whole.
  answer_ = chosenDir_.filePath(QStringLiteral("again.pdf"));
  host_.answers.push_back(Answer::OK);
  app_.model.frmTolvaneMain.mnuPrint.Click();
  const QString text = PdfText(answer_);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_EQ(text.count(QStringLiteral("Densities Used")), 1);
}

}  // namespace
}  // namespace tolvane
