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

TEST_F(SaveModel, ModelInAnotherFolderKeepsItsWorkingFilesBesideIt) {
  fs::create_directory("other");
  WriteFile("other/model.txt", "previous");
  WriteFile("tlvbackup.txt", "backup of another model");
  app.model.frmTolvaneMain.tbTitle.SetText("Trainer");
  SaveModelFile(app.session, "other/model.txt", Overwrite::Replace);

  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data Saved to other/model.txt OK"});
  EXPECT_EQ(ReadFile("other/model.txt"), TrainerFile());
  EXPECT_EQ(ReadFile("other/tlvbackup.txt"), "previous");
  EXPECT_EQ(ReadFile("tlvbackup.txt"), "backup of another model");
  for (const char* stray : {"tlvtemp.txt", "tlvbackup.tmp", "other/tlvtemp.txt", "other/tlvbackup.tmp"})
    EXPECT_FALSE(Exists(stray)) << stray;
}

TEST_F(SaveModel, ALinkKeepsLeadingToTheFileItUpdates) {
  fs::create_directory("real");
  WriteFile("real/model.txt", "previous");
  fs::create_symlink("real/model.txt", "model.txt");
  host.answers = {Answer::Yes};
  app.model.frmTolvaneMain.tbTitle.SetText("Trainer");
  SaveModelFile(app.session, "model.txt");

  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kOverwrite, kSaved}));
  ASSERT_TRUE(fs::is_symlink("model.txt"));
  EXPECT_EQ(fs::read_symlink("model.txt"), "real/model.txt");
  EXPECT_EQ(ReadFile("real/model.txt"), TrainerFile());
  EXPECT_EQ(ReadFile("real/tlvbackup.txt"), "previous");
  EXPECT_FALSE(Exists("tlvbackup.txt"));
  EXPECT_FALSE(Exists("real/tlvtemp.txt"));
}

TEST_F(SaveModel, ALinkLeadingNowhereIsNeverReplaced) {
  fs::create_symlink("missing.txt", "model.txt");
  SaveModelFile(app.session, "model.txt");

  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"  File already exists File Not Saved"});
  EXPECT_EQ(fs::read_symlink("model.txt"), "missing.txt");
  EXPECT_FALSE(Exists("missing.txt"));
  EXPECT_FALSE(Exists("tlvtemp.txt"));
}

// A save killed between its two renames leaves the backup and the model as two names of the
// previous version, and its working file behind.
TEST_F(SaveModel, SaveAfterAKilledOneLeavesNoWorkingFileBehind) {
  WriteFile("model.txt", "previous");
  fs::create_hard_link("model.txt", "tlvbackup.txt");
  fs::create_hard_link("model.txt", "tlvbackup.tmp");
  WriteFile("tlvtemp.txt", "half a mod");
  host.answers = {Answer::Yes};
  app.model.frmTolvaneMain.tbTitle.SetText("Trainer");
  SaveModelFile(app.session, "model.txt");

  EXPECT_EQ(BoxTexts(), (std::vector<std::string>{kOverwrite, kSaved}));
  EXPECT_EQ(ReadFile("model.txt"), TrainerFile());
  EXPECT_EQ(ReadFile("tlvbackup.txt"), "previous");
  EXPECT_FALSE(Exists("tlvtemp.txt"));
  EXPECT_FALSE(Exists("tlvbackup.tmp"));
}

// A failing save: what the user is told, and what each of the three files holds afterwards
// (nullopt: absent). A failed save never leaves its working file behind.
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
  EXPECT_EQ(ReadFile(c.target), c.targetAfter);
  EXPECT_EQ(ReadFile("tlvbackup.txt"), c.backupAfter);
  EXPECT_EQ(ReadFile("tlvtemp.txt"), c.tempAfter);
  EXPECT_FALSE(Exists("tlvbackup.tmp"));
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
                      SaveFailure{"OldBackupOfAnotherUserCannotBeReplaced",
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
                                  std::nullopt},
                      // The backup is a copy where the previous version may not be linked to.
                      SaveFailure{"PreviousVersionOfAnotherUserCannotBeReplaced",
                                  [] { WriteFile("model.txt", "previous"); },
                                  "model.txt",
                                  kShared,
                                  {Answer::Yes},
                                  {kOverwrite, kDenied},
                                  "previous",
                                  "previous",
                                  std::nullopt},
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
                                  std::nullopt},
                      SaveFailure{"FinalRenameBlockedByADirectory",
                                  [] { fs::create_directory("model.txt"); },
                                  "model.txt",
                                  0,
                                  {},
                                  {kExists},
                                  std::nullopt,
                                  std::nullopt,
                                  std::nullopt},
                      SaveFailure{"MissingDirectory",
                                  nullptr,
                                  "nowhere/model.txt",
                                  0,
                                  {},
                                  {"  Path Not found File Not Saved"},
                                  std::nullopt,
                                  std::nullopt,
                                  std::nullopt},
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
                      SaveFailure{"TheBackupBesideAModelInAnotherFolder",
                                  [] { fs::create_directory("other"); },
                                  "other/TLVBACKUP.TXT",
                                  0,
                                  {},
                                  {kBadName},
                                  std::nullopt,
                                  std::nullopt,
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
