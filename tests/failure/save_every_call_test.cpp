// A save over an existing model that fails, or is killed, at each of its calls on the file system
// in turn: the model's name holds the whole previous or the whole new model every time, the backup
// the whole older or the whole previous one, and a failed save leaves no working file behind. A
// killed save may leave one, and the next save then tidies it away.
#include <sys/mount.h>
#include <sys/wait.h>

#include <cstring>

#include "core/file/file_fixture.h"
#include "failure/file_system_traps.h"
#include "file/model_file.h"
#include "file/model_file_sections.h"
#include "support/case_name.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrevious = "previous";
constexpr const char* kOlder = "older";
const std::string kFailedBox = "File Save Error";

// Where the model lies: beside the working directory or in a folder of its own, which is then
// another file system where the machine allows one.
struct SavePlace {
  std::string name;
  std::string folder;  // empty: the working directory
  Overwrite overwrite;
  bool otherFileSystem;
};

void PrintTo(const SavePlace& c, std::ostream* os) { *os << c.name; }

// What a save in a child process did: the calls it made, the boxes it showed, and whether it was
// killed on the way.
struct ChildSave {
  std::vector<FileCall> calls;
  std::vector<FakeHost::Box> boxes;
  bool killed = false;
};

class SaveStoppedAtEveryCall : public AppTest, public ::testing::WithParamInterface<SavePlace> {
protected:
  void SetUp() override {
    previous_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "tolvane_every_call_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    fs::current_path(directory_);
    const SavePlace& c = GetParam();
    if (!c.folder.empty()) fs::create_directory(c.folder);
    if (c.otherFileSystem) {
      if (!EnterPrivateMountNamespace())
        GTEST_SKIP() << "no private mount namespace: the test needs the superuser or unprivileged user namespaces";
      ASSERT_TRUE(MountScratchFileSystem(c.folder, "size=1m")) << std::strerror(errno);
      mounted_ = true;
    }
    app.model.frmTolvaneMain.tbTitle.SetText("Trainer");
    ModelFileWriter file;
    WriteModel(app.model, file);
    newModel_ = file.Contents();
  }

  void TearDown() override {
    fs::current_path(previous_);
    if (mounted_) ::umount2((directory_ / GetParam().folder).c_str(), MNT_DETACH);
    std::error_code ec;
    fs::remove_all(directory_, ec);
  }

  std::string Beside(const std::string& name) const { return (fs::path(GetParam().folder) / name).string(); }
  std::string Model() const { return Beside("model.txt"); }

  // The previous version of the model and an older backup, and nothing else.
  void PrepareFiles() const {
    for (const std::string& folder : {std::string("."), GetParam().folder.empty() ? "." : GetParam().folder})
      for (const auto& entry : fs::directory_iterator(folder))
        if (!entry.is_directory()) fs::remove(entry.path());
    WriteFile(Model(), kPrevious);
    WriteFile(Beside("tlvbackup.txt"), kOlder);
  }

  ChildSave SaveInChildProcess(int stopAt, AtCall action) {
    const auto [report, status] = RunInChildProcess([&]() -> std::optional<std::string> {
      host.answers = {Answer::Yes};
      FileCallTrap trap(stopAt, action, EIO);
      if (!trap.Install()) return std::nullopt;
      trap.Arm(true);
      SaveModelFile(app.session, Model(), GetParam().overwrite);
      trap.Arm(false);
      std::string text;
      for (const FileCall& call : trap.Calls())
        text += std::to_string(call.number) + '\n' + call.file + '\n' + call.newName + '\n';
      text += "end\n";
      for (const FakeHost::Box& box : host.boxes) text += box.title + '\n' + box.text + '\n';
      return text;
    });

    ChildSave save;
    save.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(save.killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "the save's child process failed";
    std::istringstream lines(report);
    for (std::string number; std::getline(lines, number) && number != "end";) {
      FileCall call{std::stol(number), {}, {}};
      std::getline(lines, call.file);
      std::getline(lines, call.newName);
      save.calls.push_back(call);
    }
    for (FakeHost::Box box; std::getline(lines, box.title) && std::getline(lines, box.text);) save.boxes.push_back(box);
    return save;
  }

  // The model's name and the backup each hold one whole version; no working file is left.
  void ExpectWholeFiles(const std::string& when, bool workingFilesAllowed) const {
    const std::optional<std::string> model = ReadFile(Model());
    EXPECT_TRUE(model == kPrevious || model == newModel_)
        << when << ": the model's name holds " << model.value_or("nothing");
    const std::optional<std::string> backup = ReadFile(Beside("tlvbackup.txt"));
    EXPECT_TRUE(backup == kOlder || backup == kPrevious) << when << ": the backup holds " << backup.value_or("nothing");
    if (workingFilesAllowed) return;
    for (const std::string& stray : {Beside("tlvtemp.txt"), Beside("tlvbackup.tmp"), std::string("tlvtemp.txt")})
      EXPECT_FALSE(Exists(stray)) << when << " left " << stray;
  }

  fs::path directory_;
  bool mounted_ = false;
  std::string newModel_;

private:
  fs::path previous_;
};

bool Names(const std::string& file, const char* name) { return fs::path(file).filename() == name; }

// A call whose failure the save must report: it writes, forces out, renames or links.
bool MustBeReported(const FileCall& call) {
  for (long number : {__NR_write, __NR_fsync, __NR_rename, __NR_renameat, __NR_renameat2, __NR_link, __NR_linkat})
    if (call.number == number) return true;
  return false;
}

TEST_P(SaveStoppedAtEveryCall, LeavesTheModelWhole) {
  PrepareFiles();
  const ChildSave whole = SaveInChildProcess(0, AtCall::Refuse);
  ASSERT_FALSE(whole.boxes.empty());
  ASSERT_EQ(whole.boxes.back().text, "Data Saved to " + Model() + " OK");
  EXPECT_EQ(ReadFile(Model()), newModel_);
  EXPECT_EQ(ReadFile(Beside("tlvbackup.txt")), kPrevious);
  ASSERT_GT(whole.calls.size(), 5u);

  for (int n = 1; n <= static_cast<int>(whole.calls.size()); ++n) {
    const FileCall& call = whole.calls[n - 1];
    const std::string when =
        "call " + std::to_string(n) + " (" + std::to_string(call.number) + " on " + call.file + ")";

    PrepareFiles();
    const ChildSave refused = SaveInChildProcess(n, AtCall::Refuse);
    ExpectWholeFiles("refused " + when, false);
    ASSERT_FALSE(refused.boxes.empty()) << when;
    const bool saved = refused.boxes.back().title != kFailedBox;
    EXPECT_FALSE(saved && MustBeReported(call)) << "refused " << when << " was not reported";
    EXPECT_TRUE(!saved || ReadFile(Model()) == newModel_) << "refused " << when << " was reported as saved";

    PrepareFiles();
    EXPECT_TRUE(SaveInChildProcess(n, AtCall::Kill).killed) << when;
    ExpectWholeFiles("killed at " + when, true);
    // The next save after the kill tidies up what the killed one left.
    host.boxes.clear();
    host.answers = {Answer::Yes};
    SaveModelFile(app.session, Model(), GetParam().overwrite);
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().text, "Data Saved to " + Model() + " OK") << "after a kill at " << when;
    EXPECT_EQ(ReadFile(Model()), newModel_);
    for (const std::string& stray : {Beside("tlvtemp.txt"), Beside("tlvbackup.tmp")})
      EXPECT_FALSE(Exists(stray)) << "after a kill at " << when << ": " << stray;
  }
}

// The new model is forced onto the disk after its last byte is written and before it takes the
// model's name: else a power cut after the rename can leave the name holding an empty file.
TEST_P(SaveStoppedAtEveryCall, ForcesTheNewModelOutBeforeItTakesTheName) {
  PrepareFiles();
  const std::vector<FileCall> calls = SaveInChildProcess(0, AtCall::Refuse).calls;
  auto position = [&calls](auto&& matches) {
    for (std::size_t i = calls.size(); i-- > 0;)
      if (matches(calls[i])) return static_cast<int>(i);
    return -1;
  };
  const int lastWrite =
      position([](const FileCall& c) { return c.number == __NR_write && Names(c.file, "tlvtemp.txt"); });
  const int forcedOut =
      position([](const FileCall& c) { return c.number == __NR_fsync && Names(c.file, "tlvtemp.txt"); });
  const int renamed = position([](const FileCall& c) {
    return (c.number == __NR_rename || c.number == __NR_renameat || c.number == __NR_renameat2) &&
           Names(c.file, "tlvtemp.txt") && Names(c.newName, "model.txt");
  });
  ASSERT_GE(lastWrite, 0);
  ASSERT_GE(renamed, 0);
  EXPECT_LT(lastWrite, forcedOut);
  EXPECT_LT(forcedOut, renamed);

  // Its failure is a failed save, with the previous version untouched.
  PrepareFiles();
  const ChildSave refused = SaveInChildProcess(forcedOut + 1, AtCall::Refuse);
  ASSERT_FALSE(refused.boxes.empty());
  EXPECT_EQ(refused.boxes.back().title, kFailedBox);
  EXPECT_EQ(refused.boxes.back().text, "  Device I/O error File Not Saved");
  EXPECT_EQ(ReadFile(Model()), kPrevious);
  EXPECT_EQ(ReadFile(Beside("tlvbackup.txt")), kOlder);
  EXPECT_FALSE(Exists(Beside("tlvtemp.txt")));
}

INSTANTIATE_TEST_SUITE_P(Places, SaveStoppedAtEveryCall,
                         ::testing::Values(SavePlace{"SameFolderAfterTheQuestion", "", Overwrite::Ask, false},
                                           SavePlace{"OtherFolder", "other", Overwrite::Replace, false},
                                           SavePlace{"OtherFileSystem", "stick", Overwrite::Replace, true}),
                         CaseName);

}  // namespace
}  // namespace tolvane
