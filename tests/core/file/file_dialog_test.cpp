#include "file/file_dialog.h"

#include "core/file/file_fixture.h"
#include "file/document_commands.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> Lines(const ComponentList& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.Line(i));
  return lines;
}

class FileDialog : public FileTest {
protected:
  void SetUp() override {
    FileTest::SetUp();
    fs::create_directory("beta");
    fs::create_directory("alpha");
    WriteFile("zulu.txt", "");
    WriteFile("alpha.txt", "");
    WriteFile(".hidden", "");
    WriteFile("beta/inner.txt", "");
    here_ = fs::canonical(".");
  }

  void ExpectWorkingDirectoryShown(const FrmSaveAs& dialog) const {
    EXPECT_EQ(Lines(dialog.drlbDrives), std::vector<std::string>{"/"});
    EXPECT_EQ(Lines(dialog.dlbDir), (std::vector<std::string>{here_.string(), "..", "alpha", "beta"}));
    EXPECT_EQ(dialog.dlbDir.ListIndex(), 0);
    EXPECT_EQ(Lines(dialog.flbFiles), (std::vector<std::string>{".hidden", "alpha.txt", "zulu.txt"}));
    EXPECT_EQ(dialog.flbFiles.ListIndex(), -1);
  }

  fs::path here_;
};

TEST_F(FileDialog, SaveAsShowsTheWorkingDirectory) {
  app.model.frmTolvaneMain.mnuSaveAs.Click();
  ExpectWorkingDirectoryShown(app.model.frmSaveAs);
}

// Before Open or Save As first shows the dialog, its lists already hold the working directory.
TEST_F(FileDialog, ListsShowTheWorkingDirectoryFromStartUp) {
  const App started(host, printer);
  ExpectWorkingDirectoryShown(started.model.frmSaveAs);
}

TEST_F(FileDialog, ChoosingADirectoryMovesTheWorkingDirectoryAndTheLists) {
  app.model.frmTolvaneMain.Open.Click();
  app.model.frmSaveAs.dlbDir.ClickLine(3);
  EXPECT_EQ(fs::current_path(), here_ / "beta");
  EXPECT_EQ(Lines(app.model.frmSaveAs.dlbDir), (std::vector<std::string>{(here_ / "beta").string(), ".."}));
  EXPECT_EQ(Lines(app.model.frmSaveAs.flbFiles), std::vector<std::string>{"inner.txt"});

  app.model.frmSaveAs.dlbDir.ClickLine(1);
  EXPECT_EQ(fs::current_path(), here_);
  app.model.frmSaveAs.dlbDir.ClickLine(0);
  EXPECT_EQ(fs::current_path(), here_);
  EXPECT_EQ(host.beeps, 0);
}

TEST_F(FileDialog, CancelKeepsTheChosenDirectory) {
  app.model.frmTolvaneMain.Open.Click();
  ChooseDirectory(app.model.frmSaveAs, app.host, "alpha");
  app.model.frmSaveAs.cmdCancel.Click();
  EXPECT_FALSE(app.model.frmSaveAs.frm.Visible());
  EXPECT_EQ(fs::current_path(), here_ / "alpha");
}

TEST_F(FileDialog, ADirectoryThatCannotBeChosenBeepsAndStays) {
  for (const char* path : {"missing", "zulu.txt"}) {
    ChooseDirectory(app.model.frmSaveAs, app.host, path);
    EXPECT_EQ(fs::current_path(), here_) << path;
  }
  EXPECT_EQ(host.beeps, 2);
}

TEST_F(FileDialog, ChoosingTheDriveGoesToTheRoot) {
  app.model.frmTolvaneMain.Open.Click();
  app.model.frmSaveAs.drlbDrives.ClickLine(0);
  EXPECT_EQ(fs::current_path(), fs::path("/"));
  EXPECT_EQ(app.model.frmSaveAs.dlbDir.Line(0), "/");
  EXPECT_NE(app.model.frmSaveAs.dlbDir.Line(1), "..");
}

TEST_F(FileDialog, AClickedFileGivesItsBareName) {
  app.model.frmTolvaneMain.Open.Click();
  ChooseDirectory(app.model.frmSaveAs, app.host, "beta");
  app.model.frmSaveAs.flbFiles.ClickLine(0);
  EXPECT_EQ(app.model.frmSaveAs.tbFileName.Text(), "inner.txt");
}

TEST_F(FileDialog, OkAndEnterHideTheDialogWhateverTheOutcome) {
  app.model.frmTolvaneMain.Open.Click();
  app.model.frmSaveAs.tbFileName.SetText("missing.txt");
  app.model.frmSaveAs.tbFileName.PressEnter();
  EXPECT_FALSE(app.model.frmSaveAs.frm.Visible());
  app.model.frmTolvaneMain.mnuSaveAs.Click();
  app.model.frmSaveAs.tbFileName.SetText("new.txt");
  app.model.frmSaveAs.cmdOK.Click();
  EXPECT_FALSE(app.model.frmSaveAs.frm.Visible());
  EXPECT_TRUE(Exists("new.txt"));
  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"  File Not found File Not Loaded", "Data Saved to new.txt OK"}));
}

}  // namespace
}  // namespace tolvane
