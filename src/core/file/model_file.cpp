#include "file/model_file.h"

#include <filesystem>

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
constexpr std::string_view kNewerVersion =
    "This file was saved by a newer version of the program: what this version knows of it has been loaded";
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
  ClearAllLists(session.model);
  // A file without balance settings, or with a damaged tail, loads with the usual ones.
  ResetBalanceSettings(session.model.frmBalance);
  session.model.DataModified = false;
  const std::string path = session.host.SystemFileName(name);
  LoadOutcome outcome = LoadOutcome::Loaded;
  try {
    ModelFileReader file(path);
    if (const std::optional<std::string> unknownKey = ReadSections(session.model, file)) {
      Tell(session.host, kLoadErrorTitle, KeyForMessage(*unknownKey) + std::string(kUnknownKey));
      session.host.SetBusy(false);
      Tell(session.host, kLoadErrorTitle, std::string(kNotLoaded));
      ClearAllLists(session.model);
      session.model.CurrentModelFile = "";
      file.Close();
      outcome = LoadOutcome::UnknownKey;
    } else {
      const TailReading tail = ReadTailSections(session.model, file);
      session.host.SetBusy(false);
      file.Close();
      BelongTo(session.model, path);
      if (tail.newerVersion) Tell(session.host, kLoadMessageTitle, std::string(kNewerVersion));
      if (tail.damaged)
        Tell(session.host, kLoadErrorTitle, "The " + *tail.damaged + " in this file are damaged and were left out");
      Tell(session.host, kLoadMessageTitle, name + " Loaded OK");
    }
  } catch (const Failure& failure) {
    session.host.SetBusy(false);
    session.reporter.ShowError(failure.Number(), kNotLoaded, kLoadErrorTitle);
    ClearAllLists(session.model);
    // What is left of the model is no longer that file's.
    session.model.CurrentModelFile = "";
    outcome = LoadOutcome::Failed;
  }
  session.recalculate();
  return outcome;
}

}  // namespace tolvane
