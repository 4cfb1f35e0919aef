#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "file/document_commands.h"
#include "file/file_dialog.h"
#include "file/model_file.h"
#include "file/recent_files.h"
#include "gui/file_dialog.h"
#include "gui/main_window.h"
#include "gui/model_opening.h"
#include "gui/recent_files.h"
#include "windows_fixture.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

// The recent files of these tests go into a settings directory of this test program's own, never
// the user's nor that of a test running beside it; set before any window reads them.
QTemporaryDir settingsDir;
const bool kTestSettings =
    (QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path()), true);

// The windows over a fresh working directory, with the user's settings kept out of reach.
class DocumentFiles : public WindowsTest {
protected:
  void SetUp() override {
    QSettings(QStringLiteral("Tolvane"), QStringLiteral("Tolvane Calculator")).remove(QStringLiteral("recentFiles"));
    before_ = fs::current_path();
    fs::current_path(dir_.path().toStdString());
  }
  void TearDown() override { fs::current_path(before_); }

  // A model file whose title says which it is.
  static void WriteModel(const std::string& name, const std::string& title) {
    std::ofstream(name, std::ios::binary) << "\"title\"\r\n\"" << title << "\"\r\n\"End of File\"\r\n";
  }
  std::string LastBox() const { return host.boxes.empty() ? std::string() : host.boxes.back().text; }
  void SaveAsThroughTheDialog(const std::string& name) {
    app.model.frmTolvaneMain.mnuSaveAs.Click();
    app.model.frmSaveAs.tbFileName.SetText(name);
    app.model.frmSaveAs.cmdOK.Click();
  }

  QTemporaryDir dir_;
  fs::path before_;
};

TEST_F(DocumentFiles, SaveGoesToTheCurrentFileWithoutAskingWhereverTheDirectoryMoved) {
  auto* save = Find<QAction>(windows.Main(), "mnuSave");
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->shortcut(), QKeySequence(QKeySequence::Save));

  save->trigger();  // no file yet: the dialog names one, as Save As does
  EXPECT_TRUE(app.model.frmSaveAs.frm.Visible());
  EXPECT_TRUE(app.model.frmSaveAs.DialogSaves);
  app.model.frmTolvaneMain.tbTitle.SetText("First");
  app.model.frmSaveAs.tbFileName.SetText("glider.txt");
  app.model.frmSaveAs.cmdOK.Click();
  EXPECT_EQ(app.model.CurrentModelFile.Value(), (fs::current_path() / "glider.txt").string());

  fs::create_directory("hangar");
  ChooseDirectory(app.model.frmSaveAs, app.host, "hangar");
  app.model.frmTolvaneMain.tbTitle.SetText("Second");
  const std::size_t boxes = host.boxes.size();
  save->trigger();
  ASSERT_EQ(host.boxes.size(), boxes + 1) << "Save asks nothing";
  EXPECT_EQ(LastBox(), "Data Saved to ../glider.txt OK");
  EXPECT_FALSE(app.model.DataModified);
  EXPECT_TRUE(fs::exists("../tlvbackup.txt")) << "the previous version is the backup, beside the model";
  EXPECT_FALSE(fs::exists("tlvbackup.txt"));

  app.model.frmTolvaneMain.tbTitle.SetText("Other");
  LoadModelFile(app.session, "../glider.txt");
  EXPECT_EQ(app.model.frmTolvaneMain.tbTitle.Text(), "Second");
}

TEST_F(DocumentFiles, RecentFilesKeepTheLastEightNewestFirstAndOpenThem) {
  RecentFiles& recent = windows.Main().Recent();
  for (int i = 1; i <= 9; ++i) {
    app.model.frmTolvaneMain.tbTitle.SetText("Model " + std::to_string(i));
    SaveAsThroughTheDialog("m" + std::to_string(i) + ".txt");
  }
  const QStringList files = recent.Files();
  ASSERT_EQ(files.size(), static_cast<qsizetype>(kMaxRecentFiles));
  EXPECT_EQ(files.front(), dir_.filePath(QStringLiteral("m9.txt")));
  EXPECT_EQ(files.back(), dir_.filePath(QStringLiteral("m2.txt")));
  EXPECT_EQ(recent.actions().size(), static_cast<qsizetype>(kMaxRecentFiles));
  EXPECT_EQ(recent.actions().front()->text(), QStringLiteral("&1 m9.txt"));

  // The list outlives the run: a new window reads it back.
  ProgramWindows nextRun(app);
  EXPECT_EQ(nextRun.Main().Recent().Files(), files);

  // Choosing a file opens it as Open does: the saved model is not modified, so nothing is asked;
  // the opened file comes first.
  QAction* third = Find<QAction>(windows.Main(), "mnuRecent(2)");
  ASSERT_NE(third, nullptr);
  third->trigger();
  ProcessEvents();
  EXPECT_EQ(app.model.frmTolvaneMain.tbTitle.Text(), "Model 7");
  EXPECT_EQ(recent.Files().front(), dir_.filePath(QStringLiteral("m7.txt")));
  EXPECT_EQ(recent.Files().size(), static_cast<qsizetype>(kMaxRecentFiles));
}

TEST_F(DocumentFiles, AModelOnTheCommandLineOpensAsOpenDoes) {
  WriteModel("cub.txt", "Cub");
  OpenModelFromArguments(app, {QStringLiteral("tolvane")});
  EXPECT_TRUE(host.boxes.empty());

  app.model.frmTolvaneMain.tbTitle.SetText("Unsaved");
  host.answers.push_back(Answer::Cancel);
  OpenModelFromArguments(app, {QStringLiteral("tolvane"), QStringLiteral("cub.txt")});
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, "Load New Data");
  EXPECT_EQ(app.model.frmTolvaneMain.tbTitle.Text(), "Unsaved");

  host.answers.push_back(Answer::OK);
  OpenModelFromArguments(app, {QStringLiteral("tolvane"), dir_.filePath(QStringLiteral("cub.txt"))});
  EXPECT_EQ(app.model.frmTolvaneMain.tbTitle.Text(), "Cub");
  EXPECT_EQ(app.model.CurrentModelFile.Value(), (fs::current_path() / "cub.txt").string());

  // The open is one step: one undo gives back the model before it and its lack of a file.
  EXPECT_EQ(app.model.frmTolvaneMain.mnuUndo.Caption(), "Undo Open");
  app.model.frmTolvaneMain.mnuUndo.Click();
  EXPECT_EQ(app.model.frmTolvaneMain.tbTitle.Text(), "Unsaved");
  EXPECT_EQ(app.model.CurrentModelFile.Value(), "");
}

TEST_F(DocumentFiles, AFileDroppedOnTheMainWindowOpens) {
  WriteModel("cub.txt", "Cub");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(dir_.filePath(QStringLiteral("cub.txt")))});
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(windows.Main().acceptDrops());
  ProcessEvents();
  // Straight to the window, as the drag and drop machinery delivers a drop that it has let in.
  static_cast<QObject&>(windows.Main()).event(&drop);
  ProcessEvents();
  EXPECT_EQ(app.model.frmTolvaneMain.tbTitle.Text(), "Cub");
  EXPECT_EQ(app.model.frmTolvaneMain.mnuUndo.Caption(), "Undo Open");

  QMimeData text;
  text.setText(QStringLiteral("not a file"));
  EXPECT_TRUE(DroppedModelFile(&text).isEmpty());
}

TEST_F(DocumentFiles, TypingReachesTheNameBoxEachTimeTheDialogOpens) {
  auto* name = Find<QLineEdit>(windows.SaveAs(), "tbFileName");
  // The name before the extension is replaced; the extension and the rest stay, unless the typed
  // name brings the same extension along.
  const struct {
    const char* typed;
    const char* name;
  } cases[] = {{"glider", "glider.txt"},
               {"trainer", "trainer.txt"},
               {"trainer.txt", "trainer.txt"},
               {"notes.v2", "notes.v2.txt"},
               {"TRAINER.TXT", "TRAINER.TXT"}};
  for (const auto& [typed, expected] : cases) {
    app.model.frmTolvaneMain.mnuSaveAs.Click();
    ProcessEvents();
    QApplication::setActiveWindow(&windows.SaveAs());
    ASSERT_EQ(windows.SaveAs().focusWidget(), name) << typed;
    QTest::keyClicks(windows.SaveAs().focusWidget(), typed);
    EXPECT_EQ(app.model.frmSaveAs.tbFileName.Text(), expected) << typed;
    QTest::keyClick(&windows.SaveAs(), Qt::Key_Escape);
    EXPECT_FALSE(app.model.frmSaveAs.frm.Visible()) << "Escape cancels";
  }
  for (const char* label : {"lbFileName", "lbDrives", "lbDirectories", "lbFiles"})
    EXPECT_NE(Find<QLabel>(windows.SaveAs(), label)->buddy(), nullptr) << label;
}

TEST_F(DocumentFiles, EnterOrADoubleClickOnAFileOpensIt) {
  WriteModel("a.txt", "A");
  WriteModel("b.txt", "B");
  auto* files = Find<QListView>(windows.SaveAs(), "flbFiles");
  app.model.frmTolvaneMain.Open.Click();
  ProcessEvents();
  app.model.frmSaveAs.flbFiles.SetListIndex(1);
  QTest::keyClick(files, Qt::Key_Return);
  ProcessEvents();
  EXPECT_EQ(app.model.frmTolvaneMain.tbTitle.Text(), "B");
  EXPECT_FALSE(app.model.frmSaveAs.frm.Visible());

  host.answers.push_back(Answer::OK);
  app.model.frmTolvaneMain.Open.Click();
  ProcessEvents();
  const QRect first = files->visualRect(files->model()->index(0, 0));
  QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, first.center());
  QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, first.center());
  ProcessEvents();
  EXPECT_EQ(app.model.frmTolvaneMain.tbTitle.Text(), "A");
  EXPECT_EQ(LastBox(), "a.txt Loaded OK");
}

}  // namespace
}  // namespace tolvane
