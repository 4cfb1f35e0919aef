#include <sys/stat.h>

#include "core/file/file_fixture.h"
#include "file/model_file.h"
#include "support/case_name.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

const std::string kSaved = "Data Saved to model.txt OK";
const std::string kOverwrite =
    " File Exists do you want it overwritten ? .. present file will be backed up as 'tlvbackup.txt'";

using SaveModel = FileTest;

TEST_F(SaveModel, FreshTrainerModelIsWrittenRecordForRecord) {
  app.frmTolvaneMain.tbTitle.SetText("Trainer");
  SaveModelFile(app, "model.txt");

  EXPECT_EQ(ReadFile("model.txt"), TrainerFile());
  EXPECT_FALSE(Exists("tlvtemp.txt"));
  EXPECT_FALSE(Exists("tlvbackup.txt"));
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, "File Save Message");
  EXPECT_EQ(host.boxes[0].text, kSaved);
  EXPECT_FALSE(app.DataModified);
  EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(SaveModel, MetricUnitsAreOneRecord) {
  app.frmTolvaneMain.rdMetric.Select();
  SaveModelFile(app, "model.txt");
  const std::string file = ReadFile("model.txt").value();
  EXPECT_NE(file.find("\"title\"\r\n\"Enter Aircraft Name Here\"\r\n\"units\",\"Metric\"\r\n\"Density\"\r\n7\r\n"),
            std::string::npos);
  EXPECT_EQ(file.find("Imperial"), std::string::npos);
}

TEST_F(SaveModel, ListSectionHoldsItsCountAndEveryLineQuoted) {
  app.frmDefineHW.lstHWList.AddItem("  Engine, big   2    1.5");
  app.frmDefineHW.lstHWList.AddItem("Servo");
  SaveModelFile(app, "model.txt");
  EXPECT_NE(ReadFile("model.txt")->find("\"HWList\"\r\n2\r\n\"  Engine, big   2    1.5\"\r\n\"Servo\"\r\n\"FusList\""),
            std::string::npos);
}

TEST_F(SaveModel, OverwriteAnsweredYesKeepsThePreviousVersionAsTheBackup) {
  WriteFile("model.txt", "previous");
  WriteFile("tlvbackup.txt", "older");
  host.answers = {Answer::Yes};
  app.frmTolvaneMain.tbTitle.SetText("Trainer");
  SaveModelFile(app, "model.txt");

  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kOverwrite, kSaved}));
  EXPECT_EQ(host.boxes[0].title, "File Save");
  EXPECT_EQ(host.boxes[0].buttons, Buttons::YesNo);
  EXPECT_EQ(ReadFile("model.txt"), TrainerFile());
  EXPECT_EQ(ReadFile("tlvbackup.txt"), "previous");
  EXPECT_FALSE(Exists("tlvtemp.txt"));
}

TEST_F(SaveModel, OverwriteAnsweredNoWritesNothing) {
  WriteFile("model.txt", "previous");
  app.frmTolvaneMain.tbTitle.SetText("Trainer");
  host.answers = {Answer::No};
  SaveModelFile(app, "model.txt");

  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kOverwrite});
  EXPECT_EQ(ReadFile("model.txt"), "previous");
  EXPECT_FALSE(Exists("tlvbackup.txt"));
  EXPECT_FALSE(Exists("tlvtemp.txt"));
  EXPECT_FALSE(app.DataModified);
  EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(SaveModel, DoubleQuotesAreSavedAsSingleQuotesAndTheUserIsTold) {
  app.frmTolvaneMain.tbTitle.SetText("The \"Cub\"");
  SaveModelFile(app, "model.txt");

  EXPECT_NE(ReadFile("model.txt")->find("\"title\"\r\n\"The 'Cub'\"\r\n"), std::string::npos);
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{
                kSaved, "Double quotes cannot be stored in a model file: they were saved as single quotes"}));
}

TEST_F(SaveModel, TheWorkingFileIsReplacedWithoutWritingThroughALink) {
  WriteFile("victim.txt", "keep me");
  fs::create_symlink("victim.txt", "tlvtemp.txt");
  SaveModelFile(app, "model.txt");

  EXPECT_EQ(ReadFile("victim.txt"), "keep me");
  EXPECT_TRUE(ReadFile("model.txt").has_value());
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kSaved});
}

// A failing save: what the user is told, and what each of the three files holds afterwards
// (nullopt: absent; "<model>": the complete new model file).
struct SaveFailure {
  std::string name;
  std::function<void()> prepare;
  std::string target;
  bool readOnlyDirectory;
  std::vector<Answer> answers;
  std::vector<std::string> boxes;
  std::optional<std::string> targetAfter;
  std::optional<std::string> backupAfter;
  std::optional<std::string> tempAfter;
};

const std::string kModel = "<model>";

class SaveFailures : public FileTest, public ::testing::WithParamInterface<SaveFailure> {};

TEST_P(SaveFailures, LeaveTheFilesAsTheFailingStepLeftThem) {
  const SaveFailure& c = GetParam();
  if (c.prepare) c.prepare();
  app.frmTolvaneMain.tbTitle.SetText("Trainer");
  host.answers.assign(c.answers.begin(), c.answers.end());
  if (c.readOnlyDirectory) {
    ASSERT_EQ(::chmod(".", 0555), 0);
    ActingUnprivileged unprivileged;
    SaveModelFile(app, c.target);
  } else {
    SaveModelFile(app, c.target);
  }

  EXPECT_EQ(BoxTexts(), c.boxes);
  EXPECT_EQ(host.boxes.back().title, "File Save Error");
  EXPECT_FALSE(app.DataModified);
  EXPECT_EQ(host.busyDepth, 0);
  auto expected = [](const std::optional<std::string>& contents) {
    return contents == kModel ? std::optional<std::string>(TrainerFile()) : contents;
  };
  EXPECT_EQ(ReadFile(c.target), expected(c.targetAfter));
  EXPECT_EQ(ReadFile("tlvbackup.txt"), expected(c.backupAfter));
  EXPECT_EQ(ReadFile("tlvtemp.txt"), expected(c.tempAfter));
}

const std::string kDenied = "  Permission denied File Not Saved";
const std::string kExists = "  File already exists File Not Saved";
const std::string kBadName = "  Bad file name or number File Not Saved";

INSTANTIATE_TEST_SUITE_P(
    Table, SaveFailures,
    ::testing::Values(SaveFailure{"ReadOnlyDirectoryStopsTheDeletionOfTheOldBackup",
                                  [] {
                                    WriteFile("model.txt", "previous");
                                    WriteFile("tlvbackup.txt", "older");
                                    WriteFile("tlvtemp.txt", "stale");
                                  },
                                  "model.txt",
                                  true,
                                  {Answer::Yes},
                                  {kOverwrite, kDenied},
                                  "previous",
                                  "older",
                                  "stale"},
                      SaveFailure{"ReadOnlyDirectoryStopsTheBackupRename",
                                  [] {
                                    WriteFile("model.txt", "previous");
                                    WriteFile("tlvtemp.txt", "stale");
                                  },
                                  "model.txt",
                                  true,
                                  {Answer::Yes},
                                  {kOverwrite, kDenied},
                                  "previous",
                                  std::nullopt,
                                  "stale"},
                      SaveFailure{"ReadOnlyDirectoryStopsTheWorkingFile",
                                  nullptr,
                                  "model.txt",
                                  true,
                                  {},
                                  {kDenied},
                                  std::nullopt,
                                  std::nullopt,
                                  std::nullopt},
                      SaveFailure{"FinalRenameBlockedByAFileNamedWithADirectoryPart",
                                  [] { WriteFile("model.txt", "previous"); },
                                  "./model.txt",
                                  false,
                                  {},
                                  {kExists},
                                  "previous",
                                  std::nullopt,
                                  kModel},
                      SaveFailure{"FinalRenameBlockedByADirectory",
                                  [] { fs::create_directory("model.txt"); },
                                  "model.txt",
                                  false,
                                  {},
                                  {kExists},
                                  std::nullopt,
                                  std::nullopt,
                                  kModel},
                      SaveFailure{"MissingDirectory",
                                  nullptr,
                                  "nowhere/model.txt",
                                  false,
                                  {},
                                  {"  Path Not found File Not Saved"},
                                  std::nullopt,
                                  std::nullopt,
                                  kModel},
                      SaveFailure{
                          "EmptyName", nullptr, "", false, {}, {kBadName}, std::nullopt, std::nullopt, std::nullopt},
                      SaveFailure{"TheBackupItself",
                                  [] { WriteFile("tlvbackup.txt", "older"); },
                                  "tlvbackup.txt",
                                  false,
                                  {},
                                  {kBadName},
                                  "older",
                                  "older",
                                  std::nullopt},
                      SaveFailure{"TheWorkingFileItself",
                                  [] { WriteFile("tlvtemp.txt", "stale"); },
                                  "./tlvtemp.txt",
                                  false,
                                  {},
                                  {kBadName},
                                  "stale",
                                  std::nullopt,
                                  "stale"}),
    CaseName);

}  // namespace
}  // namespace tolvane
