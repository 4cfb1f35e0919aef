#include "cli/report_command.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/print_zones.h"
#include "support/case_name.h"
#include "support/fake_host.h"

namespace tolvane {
namespace {

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

Outcome RunReport(const std::vector<std::string>& args, const PdfPrinterFactory& pdf = {}) {
  std::ostringstream out, err;
  const int status = RunReportCommand(args, out, err, pdf);
  return {status, out.str(), err.str()};
}

struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  const char* message;
};

class ReportUsage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ReportUsage, IsRefusedWithStatusTwoBeforeAnythingRuns) {
  const Outcome r = RunReport(GetParam().args);
  EXPECT_EQ(r.status, kReportUsage);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ReportUsage,
    ::testing::Values(UsageCase{"NoModel", {}, "needs a MODEL"},
                      UsageCase{"TwoModels", {"a.txt", "b.txt"}, "unexpected argument 'b.txt'"},
                      UsageCase{"UnknownOption", {"a.txt", "--png"}, "unexpected argument '--png'"},
                      UsageCase{"PdfWithoutFile", {"a.txt", "--pdf"}, "--pdf takes one"},
                      UsageCase{"PdfTwice", {"a.txt", "--pdf", "x.pdf", "--pdf", "y.pdf"}, "--pdf takes one"},
                      UsageCase{"EmptyModelName", {""}, "cannot be used as a file name"},
                      UsageCase{"ModelNameWithLineBreak", {"a\nb.txt"}, "cannot be used as a file name"},
                      UsageCase{"PdfInThisBuild", {"a.txt", "--pdf", "out.pdf"}, "not available in this build"}),
    CaseName);

// A model that cannot be loaded still gets the report of what the program then holds.
TEST(ReportCommand, FailedLoadStillPrintsTheReportWithStatusOne) {
  const Outcome r = RunReport({"no such model.txt"});
  EXPECT_EQ(r.status, kReportLoadFailed);
  EXPECT_NE(r.out.find("MSG [Print Data] Print Data? -> OK\nPRN|Enter Aircraft Name Here\n"), std::string::npos)
      << r.out;
  EXPECT_TRUE(r.out.ends_with("PRN|<END>\n")) << r.out;
}

// With a PDF printer the report goes to it and to the transcript alike; the PDF side chooses the
// font, and a line it fails on is reported and left out of both; the PDF is then incomplete, which
// the exit status says.
TEST(ReportCommand, PdfPrinterGetsTheSameReportAndChoosesTheFont) {
  const auto pdf = std::make_shared<FakePrinter>();
  pdf->fonts = {"Sans", "Courier New", "Courier New Mono"};
  pdf->failOnLine = 13;  // the caption of the hardware section
  const Outcome r = RunReport({"missing.txt", "--pdf", "out.pdf"}, [&pdf](const std::string& path) {
    EXPECT_EQ(path, "out.pdf");
    return pdf;
  });
  EXPECT_EQ(r.status, kReportPrintFailed);
  EXPECT_EQ(r.err, "tolvane-cli: the PDF could not be written to out.pdf\n");

  std::string printed;
  for (const auto& items : pdf->lines) printed += "PRN|" + LayOutPrintZones(items) + "\n";
  const std::size_t report = r.out.find("PRN|");
  ASSERT_NE(report, std::string::npos) << r.out;
  const std::string box = "MSG [Print Error]  Printer Error  .. Print incomplete -> OK\n";
  std::string transcript = r.out.substr(report);
  const std::size_t boxAt = transcript.find(box);
  ASSERT_NE(boxAt, std::string::npos) << r.out;
  transcript.erase(boxAt, box.size());
  EXPECT_EQ(transcript, printed);
  EXPECT_EQ(transcript.find("PRN|Hardware \n"), std::string::npos);
  EXPECT_NE(transcript.find("PRN|<END>"), std::string::npos);
  EXPECT_EQ(pdf->fontName, "Arial") << "set back after the report";
}

}  // namespace
}  // namespace tolvane
