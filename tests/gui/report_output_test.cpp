#include "gui/report_output.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "app/app.h"
#include "app/desktop_commands.h"
#include "gui/main_window.h"
#include "gui/program_windows.h"
#include "gui/qt_host.h"
#include "gui/qt_host_fixture.h"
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

// The windows over an App that prints through the real printer, its file choices answered by the
// test.
class ReportOutputTest : public ::testing::Test {
protected:
  void SetUp() override {
    before_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(workDir_.path()));
    app_.model.frmTolvaneMain.tbTitle.SetText("Ka 8");
  }
  void TearDown() override { QDir::setCurrent(before_); }

  // The next file choice is answered with `path` (empty: cancelled).
  void Answer(const QString& path) {
    host_.fileAnswers.push_back(path.isEmpty() ? std::nullopt
                                               : std::optional<std::string>(QFile::encodeName(path).toStdString()));
  }
  QString Suggested(std::size_t choice) const {
    return QFile::decodeName(host_.fileChoices.at(choice).suggested.c_str());
  }

  QTemporaryDir workDir_;
  QTemporaryDir chosenDir_;
  QString before_;
  FakeHost host_;
  QtPrinter printer_{&host_};
  App app_{host_, printer_};
  ProgramWindows windows_{app_, &printer_};
};

TEST_F(ReportOutputTest, ThePreviewOpensFromTheMenu) {
  QAction* preview = windows_.Main().findChild<QAction*>(QStringLiteral("mnuPrintPreview"));
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->text(), QStringLiteral("Print Pre&view"));
  preview->trigger();
  EXPECT_EQ(host_.previews, 1);
  EXPECT_TRUE(host_.boxes.empty()) << "a preview does not ask \"Print Data?\"";
}

TEST_F(ReportOutputTest, ExportPdfWritesTheFileTheUserNames) {
  QAction* exportPdf = windows_.Main().findChild<QAction*>(QStringLiteral("mnuExportPdf"));
  ASSERT_NE(exportPdf, nullptr);
  EXPECT_EQ(exportPdf->text(), QStringLiteral("&Export PDF .."));
  const QString chosen = chosenDir_.filePath(QStringLiteral("chosen.pdf"));
  Answer(chosen);
  exportPdf->trigger();
  ASSERT_EQ(host_.fileChoices.size(), 1u);
  EXPECT_EQ(host_.fileChoices[0].caption, "Export PDF");
  EXPECT_EQ(host_.fileChoices[0].filter, "PDF files (*.pdf)");
  EXPECT_EQ(Suggested(0), QDir(workDir_.path()).filePath(QStringLiteral("Ka 8.pdf")));
  EXPECT_TRUE(host_.boxes.empty());
  ASSERT_TRUE(QFile::exists(chosen));
  EXPECT_TRUE(QDir(workDir_.path()).entryList(QDir::Files).isEmpty()) << "nothing in the working directory";
  const QString text = PdfText(chosen);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_TRUE(text.contains(QStringLiteral(".. Page 2"))) << text.toStdString();
}

TEST_F(ReportOutputTest, CancellingTheFileQuestionWritesNothing) {
  Answer({});
  app_.model.frmTolvaneMain.mnuExportPdf.Click();
  EXPECT_EQ(host_.fileChoices.size(), 1u);
  EXPECT_TRUE(QDir(workDir_.path()).entryList(QDir::Files).isEmpty());
  EXPECT_TRUE(host_.boxes.empty());
}

// A model with a file of its own offers its name, beside it.
TEST_F(ReportOutputTest, TheModelsFileNameIsOffered) {
  app_.model.CurrentModelFile = chosenDir_.filePath(QStringLiteral("Trainer.txt")).toStdString();
  EXPECT_EQ(QString::fromStdString(SuggestedReportFile(app_)), chosenDir_.filePath(QStringLiteral("Trainer.pdf")));
}

// Without a printer, Print asks for the PDF file as Export PDF does, instead of writing into the
// working directory; declining it prints nothing and reports nothing.
TEST_F(ReportOutputTest, WithoutAPrinterPrintOffersAPdfFile) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this system has a printer";
  const QString printed = chosenDir_.filePath(QStringLiteral("printed.pdf"));
  Answer(printed);
  host_.answers.push_back(Answer::OK);
  app_.model.frmTolvaneMain.mnuPrint.Click();
  ASSERT_EQ(host_.fileChoices.size(), 1u);
  EXPECT_EQ(host_.fileChoices[0].caption, "No printer is installed: save the report as PDF");
  EXPECT_TRUE(QFile::exists(printed));
  EXPECT_TRUE(QDir(workDir_.path()).entryList(QDir::Files).isEmpty());
  ASSERT_EQ(host_.boxes.size(), 1u) << "only \"Print Data?\"";

  Answer({});
  host_.answers.push_back(Answer::OK);
  app_.model.frmTolvaneMain.mnuPrint.Click();
  EXPECT_EQ(host_.boxes.size(), 2u);
  EXPECT_EQ(QDir(chosenDir_.path()).entryList(QDir::Files).size(), 1);

  // The next report, accepted, is whole.
  const QString again = chosenDir_.filePath(QStringLiteral("again.pdf"));
  Answer(again);
  host_.answers.push_back(Answer::OK);
  app_.model.frmTolvaneMain.mnuPrint.Click();
  const QString text = PdfText(again);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_EQ(text.count(QStringLiteral("Densities Used")), 1);
}

// The windows' own host: the preview paints the report on the program's printer, and Save as PNG
// renders the balance drawing into the file chosen.
class QtHostDesktopTest : public QtHostWindowsTest {
protected:
  void SetUp() override {
    QtHostWindowsTest::SetUp();
    host.SetProgram(app, printer);
    host.SetFileQuestion([this](const QString& caption, const QString& suggested, const QString& filter) {
      asked << caption << suggested << filter;
      return nextFile;
    });
    app.model.frmTolvaneMain.tbTitle.SetText("Ka 8");
  }

  QStringList asked;
  QString nextFile;
};

TEST_F(QtHostDesktopTest, ThePreviewShowsTheReport) {
  const QString pdf = Path(QStringLiteral("preview.pdf"));
  QString dialogName;
  host.SetPreviewRunner([&](QPrintPreviewDialog& dialog) {
    dialogName = dialog.objectName();
    QPrinter preview(QPrinter::HighResolution);
    preview.setOutputFormat(QPrinter::PdfFormat);
    preview.setOutputFileName(pdf);
    emit dialog.paintRequested(&preview);
  });
  app.model.frmTolvaneMain.mnuPrintPreview.Click();
  EXPECT_EQ(dialogName, QStringLiteral("printPreview"));
  EXPECT_TRUE(boxes.empty()) << "a preview does not ask \"Print Data?\"";
  const QString text = PdfText(pdf);
  if (text.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  EXPECT_TRUE(text.contains(QStringLiteral("Densities Used")));
  EXPECT_TRUE(text.contains(QStringLiteral("Ka 8"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Overall Results")));
}

TEST_F(QtHostDesktopTest, ThePreviewIsAWindowOfItsOwn) {
  bool shown = false;
  QTimer::singleShot(0, [&shown] {
    if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
      shown = true;
      dialog->reject();
    }
  });
  app.model.frmTolvaneMain.mnuPrintPreview.Click();
  EXPECT_TRUE(shown);
}

TEST_F(QtHostDesktopTest, SaveAsPngRendersTheDrawingIntoTheChosenFile) {
  nextFile = Path(QStringLiteral("drawing.png"));
  app.model.frmBalance.cmdSavePng.Click();
  EXPECT_EQ(asked, QStringList({QStringLiteral("Save Balance Drawing"), QStringLiteral("balance.png"),
                                QStringLiteral("PNG images (*.png)")}));
  EXPECT_GT(QImage(nextFile).width(), 800);
  EXPECT_TRUE(boxes.empty());

  nextFile = Path(QStringLiteral("missing/drawing.png"));
  app.model.frmBalance.cmdSavePng.Click();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, QStringLiteral("Save as PNG"));
  EXPECT_EQ(boxes[0].text, QStringLiteral("The drawing could not be saved as ") + nextFile);

  nextFile.clear();
  app.model.frmBalance.cmdSavePng.Click();
  EXPECT_EQ(boxes.size(), 1u) << "a cancelled choice says nothing";
}

}  // namespace
}  // namespace tolvane
