// `tolvane-cli report MODEL --pdf OUT.pdf`, and File > Export PDF, where OUT.pdf cannot be written
// whole: a disk that fills up, a folder that is read-only or missing. The command says so and
// exits with status 3, Export PDF with its box; OUT.pdf keeps what it held before, and no
// half-written file is left beside it.
#include <sys/mount.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>

#include "core/file/file_fixture.h"
#include "failure/file_system_traps.h"
#include "support/case_name.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

constexpr int kPrintFailed = 3;

struct PdfCase {
  std::string name;
  std::optional<std::string> fileSystem = {};  // mount options of the folder OUT.pdf lies in
  bool readOnly = false;
  std::string folder = "out";
  int status = 0;
  std::string message = {};  // the error box's text in the transcript; empty for none
};

void PrintTo(const PdfCase& c, std::ostream* os) { *os << c.name; }

class ReportPdfOntoFailingFileSystem : public ::testing::TestWithParam<PdfCase> {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "tolvane_pdf_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    const PdfCase& c = GetParam();
    if (c.folder != "nowhere") fs::create_directory(directory_ / c.folder);
    if (c.fileSystem) {
      if (!EnterPrivateMountNamespace())
        GTEST_SKIP() << "no private mount namespace: the test needs the superuser or unprivileged user namespaces";
      ASSERT_TRUE(MountScratchFileSystem(Folder(), *c.fileSystem)) << std::strerror(errno);
      mounted_ = true;
    }
    if (c.folder != "nowhere") WriteFile(Folder() + "/report.pdf", "previous");
    if (c.readOnly) {
      ASSERT_TRUE(RemountReadOnly(Folder()));
    }
  }

  void TearDown() override {
    if (mounted_) ::umount2(Folder().c_str(), MNT_DETACH);
    std::error_code ec;
    fs::remove_all(directory_, ec);
  }

  std::string Folder() const { return (directory_ / GetParam().folder).string(); }

  fs::path directory_;
  bool mounted_ = false;
};

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// What the transcript and the folder show afterwards: a whole PDF and no box, or the box, with
// OUT.pdf as it was before; never a half-written file beside it.
void ExpectPdfOutcome(const PdfCase& c, const std::string& out, const std::string& transcript) {
  if (c.status == 0) {
    const std::string pdf = ReadFile(out).value_or("");
    EXPECT_TRUE(pdf.starts_with("%PDF") && pdf.ends_with("%%EOF\n")) << "a whole PDF";
    EXPECT_EQ(transcript.find("Print Error"), std::string::npos) << transcript;
  } else {
    EXPECT_NE(transcript.find("MSG [Print Error] " + c.message + "  .. Print incomplete -> OK"), std::string::npos)
        << transcript;
    EXPECT_EQ(ReadFile(out), c.folder == "nowhere" ? std::nullopt : std::optional<std::string>("previous"));
  }
  EXPECT_FALSE(Exists(out + ".part"));
}

TEST_P(ReportPdfOntoFailingFileSystem, SaysSoAndLeavesNoHalfFile) {
  const PdfCase& c = GetParam();
  const std::string out = Folder() + "/report.pdf";
  const std::string stdoutFile = (directory_ / "stdout.txt").string();
  const std::string stderrFile = (directory_ / "stderr.txt").string();
  const std::string command = Quoted(TOLVANE_CLI) + " report " + Quoted(TOLVANE_EXAMPLE_MODEL) + " --pdf " +
                              Quoted(out) + " > " + Quoted(stdoutFile) + " 2> " + Quoted(stderrFile);
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), c.status);

  ExpectPdfOutcome(c, out, ReadFile(stdoutFile).value_or(""));
  if (c.status != 0) {
    const std::string errors = ReadFile(stderrFile).value_or("");
    EXPECT_NE(errors.find("tolvane-cli: the PDF could not be written to " + out), std::string::npos) << errors;
  }
}

// File > Export PDF into the same folder, through a scenario: the same box, and the same files.
TEST_P(ReportPdfOntoFailingFileSystem, ExportPdfSaysSoAndLeavesNoHalfFile) {
  const PdfCase& c = GetParam();
  const std::string out = Folder() + "/report.pdf";
  const std::string script = (directory_ / "export.scn").string();
  WriteFile(script, "choose \"" + out + "\"\nclick frmTolvaneMain.mnuExportPdf\n");
  const std::string stdoutFile = (directory_ / "stdout.txt").string();
  const std::string command =
      Quoted(TOLVANE_CLI) + " run " + Quoted(script) + " > " + Quoted(stdoutFile) + " 2> /dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);

  ExpectPdfOutcome(c, out, ReadFile(stdoutFile).value_or(""));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReportPdfOntoFailingFileSystem,
    ::testing::Values(
        PdfCase{.name = "ReplacesThePreviousFileWhole"},
        // Room for the previous file, not for the report.
        PdfCase{.name = "DiskFillsUp", .fileSystem = "size=8k", .status = kPrintFailed, .message = "  Disk full"},
        PdfCase{.name = "ReadOnlyFolder",
                .fileSystem = "size=64k",
                .readOnly = true,
                .status = kPrintFailed,
                .message = "  Permission denied"},
        PdfCase{.name = "MissingFolder", .folder = "nowhere", .status = kPrintFailed, .message = "  Path Not found"}),
    CaseName);

}  // namespace
}  // namespace tolvane
