#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "gui/file_dialog.h"
#include "gui/hardware_editor.h"
#include "qt_host_fixture.h"
#include "qtprint/qt_text.h"

namespace tolvane {
namespace {

std::string FileBytes(const QString& path) {
  std::ifstream file(std::filesystem::path(QFile::encodeName(path).toStdString()), std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The rows of a list view as it shows them.
QStringList Rows(const QListView* view) {
  QStringList rows;
  for (int row = 0; row < view->model()->rowCount(); ++row) rows << view->model()->index(row, 0).data().toString();
  return rows;
}

// Types over the whole text, one key a character; QTest types ASCII only.
void TypeInto(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  for (const QChar c : text) {
    QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &key);
  }
}

class TextBeyondAscii : public QtHostWindowsTest {
protected:
  void Trigger(const char* action) { windows.Main().findChild<QAction*>(QLatin1String(action))->trigger(); }
  QLineEdit* FileName() { return windows.SaveAs().findChild<QLineEdit*>(QStringLiteral("tbFileName")); }
  QListView* Files() { return windows.SaveAs().findChild<QListView*>(QStringLiteral("flbFiles")); }
  void ClickOK() { windows.SaveAs().findChild<QPushButton*>(QStringLiteral("cmdOK"))->click(); }
};

// The program's texts keep one byte a character, the windows show them as typed, and the disk
// gets the names as the system spells them.
TEST_F(TextBeyondAscii, TypedNameIsSavedListedAndOpenedAsTyped) {
  TypeInto(windows.Main().findChild<QLineEdit*>(QStringLiteral("tbTitle")), QStringLiteral("Höhenleitwerk"));
  EXPECT_EQ(app.model.frmTolvaneMain.tbTitle.Text(), "H\xf6henleitwerk");

  Trigger("mnuSaveAs");
  TypeInto(FileName(), QStringLiteral("Flügel.txt"));
  EXPECT_EQ(app.model.frmSaveAs.tbFileName.Text(), "Fl\xfcgel.txt");
  ClickOK();
  EXPECT_EQ(StatusLine(), QStringLiteral("Data Saved to Flügel.txt OK"));
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(Path("Fl\xc3\xbcgel.txt").toStdString())));
  // The model file keeps one byte a character.
  EXPECT_NE(FileBytes(Path(QStringLiteral("Flügel.txt"))).find("\"H\xf6henleitwerk\"\r\n"), std::string::npos);

  Trigger("Open");
  const QStringList listed = Rows(Files());
  EXPECT_TRUE(listed.contains(QStringLiteral("Flügel.txt"))) << listed.join(' ').toStdString();
  TypeInto(FileName(), QStringLiteral("Flügel.txt"));
  app.model.frmTolvaneMain.tbTitle.SetText("");
  ClickOK();
  EXPECT_EQ(StatusLine(), QStringLiteral("Flügel.txt Loaded OK"));
  EXPECT_EQ(windows.Main().findChild<QLineEdit*>(QStringLiteral("tbTitle"))->text(), QStringLiteral("Höhenleitwerk"));
}

TEST_F(TextBeyondAscii, ExistingNameIsListedAndOpenedFromTheList) {
  {
    std::ofstream model(std::filesystem::path(Path(QStringLiteral("café.txt")).toUtf8().toStdString()),
                        std::ios::binary);
    model << "\"title\"\r\n\"Caf\xe9 Racer\"\r\n\"End of File\"\r\n";
  }
  Trigger("Open");
  QListView* files = Files();
  const int row = static_cast<int>(Rows(files).indexOf(QStringLiteral("café.txt")));
  ASSERT_GE(row, 0) << Rows(files).join(' ').toStdString();
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualRect(files->model()->index(row, 0)).center());
  EXPECT_EQ(FileName()->text(), QStringLiteral("café.txt"));
  ClickOK();
  EXPECT_EQ(StatusLine(), QStringLiteral("café.txt Loaded OK"));
  EXPECT_EQ(windows.Main().findChild<QLineEdit*>(QStringLiteral("tbTitle"))->text(), QStringLiteral("Café Racer"));
}

// A directory whose name the texts cannot hold shows '?' for those characters, and the dialog
// still leaves it and enters its sub-directories.
TEST_F(TextBeyondAscii, DirectoryBeyondLatin1IsLeftAndEntered) {
  const QString models = Path(QStringLiteral("Модели"));
  ASSERT_TRUE(QDir().mkpath(models + QStringLiteral("/sub")));
  ASSERT_TRUE(QDir::setCurrent(models));
  Trigger("Open");
  ComponentList& dirs = app.model.frmSaveAs.dlbDir;
  EXPECT_EQ(dirs.Line(0), FromQt(models));
  ASSERT_EQ(dirs.ListCount(), 3);
  ASSERT_EQ(dirs.Line(2), "sub");
  dirs.SetListIndex(2);
  dirs.onClick();
  EXPECT_EQ(QDir::currentPath(), QFileInfo(models + QStringLiteral("/sub")).canonicalFilePath());
  dirs.SetListIndex(1);
  dirs.onClick();
  dirs.SetListIndex(1);
  dirs.onClick();
  EXPECT_EQ(QDir::currentPath(), QFileInfo(Path(QStringLiteral("."))).canonicalFilePath());
}

// A name in a line takes one column a character, so the columns after it stay in place.
TEST_F(TextBeyondAscii, NameInALineKeepsTheColumns) {
  app.model.frmDefineHW.frm.Show();
  TypeInto(windows.Hardware().findChild<QLineEdit*>(QStringLiteral("tbHWName")), QStringLiteral("Höhenruder"));
  windows.Hardware().findChild<QPushButton*>(QStringLiteral("cmdHWAdd"))->click();
  const QStringList rows = Rows(windows.Hardware().findChild<QListView*>(QStringLiteral("lstHWList")));
  ASSERT_EQ(rows.size(), 1);
  EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Höhenruder      1    0        0        "))) << rows[0].toStdString();
}

// Without a printer the report goes into a PDF named after the title, and the box says where.
TEST_F(TextBeyondAscii, TitleReachesThePdfItsNameAndTheBox) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "this system has a printer";
  app.model.frmTolvaneMain.tbTitle.SetText("H\xf6henleitwerk");
  Trigger("mnuPrint");
  const QString pdf = Path(QStringLiteral("Höhenleitwerk.pdf"));
  ASSERT_TRUE(QFile::exists(pdf));
  ASSERT_FALSE(boxes.empty());
  EXPECT_TRUE(boxes.back().text.endsWith(QStringLiteral("Höhenleitwerk.pdf"))) << boxes.back().text.toStdString();
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QProcess process;
  process.start(tool, {pdf, QStringLiteral("-")});
  process.waitForFinished();
  EXPECT_TRUE(QString::fromUtf8(process.readAllStandardOutput()).contains(QStringLiteral("Höhenleitwerk")));
}

}  // namespace
}  // namespace tolvane
