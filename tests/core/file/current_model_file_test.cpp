#include <filesystem>

#include "core/file/file_fixture.h"
#include "file/model_file.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

using CurrentModelFileTest = FileTest;

// A save and a successful load make the model that file's, by its full path; a failed load keeps
// the file the model had, and a confirmed New leaves it without one.
TEST_F(CurrentModelFileTest, FollowsTheFileLastOpenedOrSaved) {
  EXPECT_EQ(app.model.CurrentModelFile.Value(), "");
  const std::string saved = (fs::current_path() / "plane.txt").string();

  SaveModelFile(app.session, "plane.txt");
  EXPECT_EQ(app.model.CurrentModelFile.Value(), saved);

  fs::create_directory("elsewhere");
  fs::current_path("elsewhere");
  LoadModelFile(app.session, "../plane.txt");
  EXPECT_EQ(app.model.CurrentModelFile.Value(), saved);

  WriteFile("junk.txt", "\"no such key\"\r\n");
  LoadModelFile(app.session, "junk.txt");
  EXPECT_EQ(app.model.CurrentModelFile.Value(), saved);
  LoadModelFile(app.session, "missing.txt");
  EXPECT_EQ(app.model.CurrentModelFile.Value(), saved);

  LoadModelFile(app.session, saved);
  host.answers.push_back(Answer::OK);  // lose the changes the load's recalculation marked
  app.model.frmTolvaneMain.mnuNew.Click();
  EXPECT_EQ(app.model.CurrentModelFile.Value(), "");
}

// The views hear of every change of the modified flag and of the file, and only of changes.
TEST_F(CurrentModelFileTest, TellsItsObserversOfChanges) {
  int flagChanges = 0;
  int fileChanges = 0;
  app.model.DataModified.Subscribe([&] { ++flagChanges; });
  app.model.CurrentModelFile.Subscribe([&] { ++fileChanges; });
  app.model.frmTolvaneMain.tbTitle.SetText("Glider");
  app.model.frmTolvaneMain.tbTitle.SetText("Glider 2");
  EXPECT_EQ(flagChanges, 1);
  SaveModelFile(app.session, "glider.txt");
  EXPECT_EQ(flagChanges, 2);
  EXPECT_EQ(fileChanges, 1);
  EXPECT_FALSE(app.model.DataModified);
}

}  // namespace
}  // namespace tolvane
