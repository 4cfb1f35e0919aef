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
  app.model.frmTolvaneMain.tbTitle.SetText("Trainer");
  SaveModelFile(app.session, "model.txt");

  EXPECT_EQ(ReadFile("model.txt"), TrainerFile());
  EXPECT_FALSE(Exists("tlvtemp.txt"));
  EXPECT_FALSE(Exists("tlvbackup.txt"));
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, "File Save Message");
  EXPECT_EQ(host.boxes[0].text, kSaved);
  EXPECT_FALSE(app.model.DataModified);
  EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(SaveModel, MetricUnitsAreOneRecord) {
  app.model.frmTolvaneMain.rdMetric.Select();
  SaveModelFile(app.session, "model.txt");
  const std::string file = ReadFile("model.txt").value();
  EXPECT_NE(file.find("\"title\"\r\n\"Enter Aircraft Name Here\"\r\n\"units\",\"Metric\"\r\n\"Density\"\r\n7\r\n"),
            std::string::npos);
  EXPECT_EQ(file.find("Imperial"), std::string::npos);
}

TEST_F(SaveModel, ListSectionHoldsItsCountAndEveryLineQuoted) {
  app.model.frmDefineHW.lstHWList.AddItem("  Engine, big   2    1.5");
  app.model.frmDefineHW.lstHWList.AddItem("Servo");
  SaveModelFile(app.session, "model.txt");
  EXPECT_NE(ReadFile("model.txt")->find("\"HWList\"\r\n2\r\n\"  Engine, big   2    1.5\"\r\n\"Servo\"\r\n\"FusList\""),
            std::string::npos);
}

TEST_F(SaveModel, OverwriteAnsweredYesKeepsThePreviousVersionAsTheBackup) {
  WriteFile("model.txt", "previous");
  WriteFile("tlvbackup.txt", "older");
  host.answers = {Answer::Yes};
  app.model.frmTolvaneMain.tbTitle.SetText("Trainer");
  SaveModelFile(app.session, "model.txt");

  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kOverwrite, kSaved}));
  EXPECT_EQ(host.boxes[0].title, "File Save");
  EXPECT_EQ(host.boxes[0].buttons, Buttons::YesNo);
  EXPECT_EQ(ReadFile("model.txt"), TrainerFile());
  EXPECT_EQ(ReadFile("tlvbackup.txt"), "previous");
  EXPECT_FALSE(Exists("tlvtemp.txt"));
}

TEST_F(SaveModel, OverwriteAnsweredNoWritesNothing) {
  WriteFile("model.txt", "previous");
  app.model.frmTolvaneMain.tbTitle.SetText("Trainer");
  host.answers = {Answer::No};
  SaveModelFile(app.session, "model.txt");

  EXPECT_EQ(BoxTexts(), std::vector<std::string>{kOverwrite});
  EXPECT_EQ(ReadFile("model.txt"), "previous");
  EXPECT_FALSE(Exists("tlvbackup.txt"));
  EXPECT_FALSE(Exists("tlvtemp.txt"));
  EXPECT_TRUE(app.model.DataModified) << "a declined save is no save";
  EXPECT_EQ(host.busyDepth, 0);
}

TEST_F(SaveModel, DoubleQuotesAreSavedAsSingleQuotesAndTheUserIsTold) {
  app.model.frmTolvaneMain.tbTitle.SetText("The \"Cub\"");
  SaveModelFile(app.session, "model.txt");

  EXPECT_NE(ReadFile("model.txt")->find("\"title\"\r\n\"The 'Cub'\"\r\n"), std::string::npos);
  EXPECT_EQ(BoxTexts(),
            (std::vector<std::string>{
                kSaved, "Double quotes cannot be stored in a model file: they were saved as single quotes"}));
}

TEST_F(SaveModel, TheWorkingFileIsReplacedWithoutWritingThroughALink) {
  WriteFile("victim.txt", "keep me");
  fs::create_symlink("victim.txt", "tlvtemp.txt");
  SaveModelFile(app.session, "model.txt");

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
  mode_t directoryMode;  // the working directory's mode during the save, which an ordinary user runs; 0: as made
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
  app.model.frmTolvaneMain.tbTitle.SetText("Trainer");
  host.answers.assign(c.answers.begin(), c.answers.end());
  if ((c.directoryMode & S_ISVTX) != 0 && ::geteuid() != 0)
    GTEST_SKIP() << "needs the superuser to leave files that an ordinary user may not remove";
  if (c.directoryMode != 0) {
    ASSERT_EQ(::chmod(".", c.directoryMode), 0);
    ActingUnprivileged unprivileged;
    SaveModelFile(app.session, c.target);
  } else {
    SaveModelFile(app.session, c.target);
  }

  EXPECT_EQ(BoxTexts(), c.boxes);
  EXPECT_EQ(host.boxes.back().title, "File Save Error");
  EXPECT_TRUE(app.model.DataModified) << "a failed save is no save";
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

constexpr mode_t kReadOnly = 0555;
// Everybody may add files, but only a file's owner may remove or rename it (the sticky bit); the
// files that a case prepares belong to the superuser.
constexpr mode_t kShared = 01777;

INSTANTIATE_TEST_SUITE_P(
    Table, SaveFailures,
    ::testing::Values(SaveFailure{"ReadOnlyDirectoryStopsTheWorkingFileBeforeThePreviousVersionIsTouched",
                                  [] {
                                    WriteFile("model.txt", "previous");
                                    WriteFile("tlvbackup.txt", "older");
                                    WriteFile("tlvtemp.txt", "stale");
                                  },
                                  "model.txt",
                                  kReadOnly,
                                  {Answer::Yes},
                                  {kOverwrite, kDenied},
                                  "previous",
                                  "older",
                                  "stale"},
                      SaveFailure{"OldBackupOfAnotherUserCannotBeDeleted",
                                  [] {
                                    WriteFile("model.txt", "previous");
                                    WriteFile("tlvbackup.txt", "older");
                                  },
                                  "model.txt",
                                  kShared,
                                  {Answer::Yes},
                                  {kOverwrite, kDenied},
                                  "previous",
                                  "older",
                                  kModel},
                      SaveFailure{"PreviousVersionOfAnotherUserCannotBecomeTheBackup",
                                  [] { WriteFile("model.txt", "previous"); },
                                  "model.txt",
                                  kShared,
                                  {Answer::Yes},
                                  {kOverwrite, kDenied},
                                  "previous",
                                  std::nullopt,
                                  kModel},
                      SaveFailure{"ReadOnlyDirectoryStopsTheWorkingFile",
                                  nullptr,
                                  "model.txt",
                                  kReadOnly,
                                  {},
                                  {kDenied},
                                  std::nullopt,
                                  std::nullopt,
                                  std::nullopt},
                      SaveFailure{"FinalRenameBlockedByAFileNamedWithADirectoryPart",
                                  [] { WriteFile("model.txt", "previous"); },
                                  "./model.txt",
                                  0,
                                  {},
                                  {kExists},
                                  "previous",
                                  std::nullopt,
                                  kModel},
                      SaveFailure{"FinalRenameBlockedByADirectory",
                                  [] { fs::create_directory("model.txt"); },
                                  "model.txt",
                                  0,
                                  {},
                                  {kExists},
                                  std::nullopt,
                                  std::nullopt,
                                  kModel},
                      SaveFailure{"MissingDirectory",
                                  nullptr,
                                  "nowhere/model.txt",
                                  0,
                                  {},
                                  {"  Path Not found File Not Saved"},
                                  std::nullopt,
                                  std::nullopt,
                                  kModel},
                      SaveFailure{
                          "EmptyName", nullptr, "", 0, {}, {kBadName}, std::nullopt, std::nullopt, std::nullopt},
                      SaveFailure{"TheBackupItself",
                                  [] { WriteFile("tlvbackup.txt", "older"); },
                                  "tlvbackup.txt",
                                  0,
                                  {},
                                  {kBadName},
                                  "older",
                                  "older",
                                  std::nullopt},
                      SaveFailure{"TheWorkingFileItself",
                                  [] { WriteFile("tlvtemp.txt", "stale"); },
                                  "./tlvtemp.txt",
                                  0,
                                  {},
                                  {kBadName},
                                  "stale",
                                  std::nullopt,
                                  "stale"}),
    CaseName);

}  // namespace
}  // namespace tolvane
