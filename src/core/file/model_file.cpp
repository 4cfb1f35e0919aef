#include "file/model_file.h"

#include <filesystem>
#include <memory>

#include "file/file_system.h"
#include "file/model_file_sections.h"
#include "model/session.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempFile = "tlvtemp.txt";
constexpr std::string_view kBackupFile = "tlvbackup.txt";

constexpr std::string_view kSaveTitle = "File Save";
constexpr std::string_view kSaveMessageTitle = "File Save Message";
constexpr std::string_view kSaveErrorTitle = "File Save Error";
constexpr std::string_view kNotSaved = " File Not Saved";
constexpr std::string_view kOverwriteQuestion =
    " File Exists do you want it overwritten ? .. present file will be backed up as 'tlvbackup.txt'";
constexpr std::string_view kQuotesNotice =
    "Double quotes cannot be stored in a model file: they were saved as single quotes";

constexpr std::string_view kLoadMessageTitle = "File Load Message";
constexpr std::string_view kLoadErrorTitle = "File Load Error";
constexpr std::string_view kNotLoaded = " File Not Loaded";
constexpr std::string_view kUnknownKey = "Unknown String Found in File .. ";
constexpr std::string_view kOpenStep = "Open";
// An unknown key is shown as read, but a key of junk is cut short and its control bytes shown as
// '?', so that a file that is not a model at all still gives a readable message.
constexpr std::size_t kLongestKeyShown = 60;

// True when `name` is one of the working files, spelt so or reaching the same file, which the save
// itself deletes and renames.
bool NamesWorkingFile(const std::string& name) {
  const fs::path given = fs::path(name).lexically_normal();
  for (std::string_view working : {kTempFile, kBackupFile}) {
    std::error_code ec;
    if (given == fs::path(working) || fs::equivalent(given, fs::path(working), ec)) return true;
  }
  return false;
}

std::string KeyForMessage(const std::string& key) {
  std::string shown = key.substr(0, kLongestKeyShown);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') c = '?';
  if (key.size() > kLongestKeyShown) shown += "...";
  return shown;
}

// The model belongs to the file from now on, wherever the working directory moves later.
void BelongTo(AircraftModel& model, const std::string& name) {
  std::error_code ec;
  const fs::path path = fs::absolute(name, ec);
  model.CurrentModelFile = ec ? name : path.lexically_normal().string();
}

void Tell(Host& host, std::string_view title, const std::string& text) {
  host.MessageBox(std::string(title), text, Buttons::OK);
}

// The steps of a save; `busy` says whether the busy pointer is on when one of them fails. The
// messages name the file as the user wrote it, the file system gets its own spelling of the name.
void WriteModelFile(const Session& session, const std::string& name, Overwrite overwrite, bool& busy) {
  const std::string path = session.host.SystemFileName(name);
  // A target that is a working file would be deleted or renamed by the save itself.
  if (path.empty() || NamesWorkingFile(path)) throw Failure(kErrBadFileName);

  const bool asks = overwrite == Overwrite::Ask;
  const bool replaces = asks ? IsStoredFileName(path) : IsExistingFile(path);
  if (replaces && asks &&
      session.host.MessageBox(std::string(kSaveTitle), std::string(kOverwriteQuestion), Buttons::YesNo) != Answer::Yes)
    return;

  session.host.SetBusy(true);
  busy = true;
  ModelFileWriter file;
  WriteModel(session.model, file);
  // The new model is complete on the disk before the previous version is touched, so that a
  // failure on the way never leaves the user without a copy of it.
  const std::string temp(kTempFile);
  WriteFileToDisk(temp, file.Contents());
  SyncDirectoryOf(temp);
  if (replaces) {
    const std::string backup(kBackupFile);
    if (IsStoredFileName(backup)) DeleteFile(backup);
    RenameNoReplace(path, backup);
  }
  RenameNoReplace(temp, path);
  SyncDirectoryOf(path);
  BelongTo(session.model, path);

  session.host.SetBusy(false);
  busy = false;
  // Only a save that reached its end leaves the model unmodified.
  session.model.DataModified = false;
  Tell(session.host, kSaveMessageTitle, "Data Saved to " + name + " OK");
  if (file.QuotesReplaced()) Tell(session.host, kSaveMessageTitle, std::string(kQuotesNotice));
}

}  // namespace

std::string NameFromWorkingDirectory(const std::string& fullPath) {
  std::error_code ec;
  const fs::path working = fs::current_path(ec);
  const fs::path relative = ec ? fs::path() : fs::path(fullPath).lexically_relative(working);
  return relative.empty() ? fullPath : relative.string();
}

void SaveModelFile(const Session& session, const std::string& name, Overwrite overwrite) {
  bool busy = false;
  try {
    WriteModelFile(session, name, overwrite, busy);
  } catch (const Failure& failure) {
    if (busy) session.host.SetBusy(false);
    session.reporter.ShowError(failure.Number(), kNotSaved, kSaveErrorTitle);
  }
}

LoadOutcome LoadModelFile(const Session& session, const std::string& name) {
  const ReportBatch batch(session.host);
  session.host.SetBusy(true);
  const std::string path = session.host.SystemFileName(name);
  // The file is read into a model of its own, which replaces the open one only once the whole
  // file has been read: a file that fails part-way, or is no model at all, changes nothing.
  const auto loaded = std::make_unique<AircraftModel>();
  StartLoadFrom(*loaded, session.model);
  // The unit captions and factors follow a unit record that switched the system, as the switch
  // itself would have shown them.
  bool unitsSwitched = false;
  for (OptionButton* units : {&loaded->frmTolvaneMain.rdImperial, &loaded->frmTolvaneMain.rdMetric})
    units->Subscribe([&unitsSwitched] { unitsSwitched = true; });
  try {
    ModelFileReader file(path);
    if (const std::optional<std::string> unknownKey = ReadSections(*loaded, file)) {
      Tell(session.host, kLoadErrorTitle, KeyForMessage(*unknownKey) + std::string(kUnknownKey));
      session.host.SetBusy(false);
      Tell(session.host, kLoadErrorTitle, std::string(kNotLoaded));
      file.Close();
      return LoadOutcome::UnknownKey;
    }
    // A file without balance settings, or with a damaged tail, loads with the usual ones.
    ReadBalanceTail(loaded->frmBalance, file);
    session.host.SetBusy(false);
    file.Close();
  } catch (const Failure& failure) {
    session.host.SetBusy(false);
    session.reporter.ShowError(failure.Number(), kNotLoaded, kLoadErrorTitle);
    return LoadOutcome::Failed;
  }
  // However it was started, an open is one step, which gives back the model before it whole.
  const UndoHistory::Action action(session.history, kOpenStep);
  if (session.history) session.history->RecordDocument(session.model.CurrentModelFile, session.model.DataModified);
  TakeLoadedModel(session.model, *loaded);
  BelongTo(session.model, path);
  Tell(session.host, kLoadMessageTitle, name + " Loaded OK");
  if (unitsSwitched)
    session.recalculateRestored();
  else
    session.recalculate();
  return LoadOutcome::Loaded;
}

}  // namespace tolvane
