#include "app/report.h"

#include <gtest/gtest.h>

#include <set>

#include "app/print_zones.h"
#include "support/app_fixture.h"
#include "support/case_name.h"

namespace tolvane {
namespace {

// A printer that remembers the font each line went out in and can fail on several lines.
class RecordingPrinter : public FakePrinter {
public:
  std::vector<std::string> fontOfLine;
  std::set<int> failingCalls;  // which calls of PrintLine fail, counted from 0

  void PrintLine(const std::vector<std::string>& items) override {
    if (failingCalls.count(calls_++)) throw Failure(failNumber);
    FakePrinter::PrintLine(items);
    fontOfLine.push_back(fontName + " " + std::to_string(fontSize));
  }

private:
  int calls_ = 0;
};

class Report : public ::testing::Test {
protected:
  FakeHost host;
  RecordingPrinter printer;
  App app{host, printer};

  // The report as printed text, one entry a line, with "<FF>" and "<END>" standing for themselves.
  std::vector<std::string> Print() {
    host.answers.push_back(Answer::OK);
    PrintReport(app);
    std::vector<std::string> text;
    for (const auto& items : printer.lines) text.push_back(LayOutPrintZones(items));
    return text;
  }

  static int Find(const std::vector<std::string>& text, const std::string& line) {
    const auto found = std::find(text.begin(), text.end(), line);
    return found == text.end() ? -1 : static_cast<int>(found - text.begin());
  }
};

const std::string kRule(110, '_');

// A preview, or a PDF the user has just named, prints the same report without the question.
TEST_F(Report, SkippingTheQuestionPrintsTheSameReport) {
  const std::vector<std::string> asked = Print();
  printer.lines.clear();
  host.boxes.clear();
  PrintReport(app, PrintQuestion::Skip);
  EXPECT_TRUE(host.boxes.empty());
  std::vector<std::string> unasked;
  for (const auto& items : printer.lines) unasked.push_back(LayOutPrintZones(items));
  EXPECT_EQ(unasked, asked);
}

TEST_F(Report, CancelToTheQuestionPrintsNothing) {
  host.answers.push_back(Answer::Cancel);
  PrintReport(app);
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, "Print Data");
  EXPECT_EQ(host.boxes[0].text, "Print Data?");
  EXPECT_EQ(host.boxes[0].buttons, Buttons::OKCancel);
  EXPECT_TRUE(printer.lines.empty());
  EXPECT_EQ(printer.fontName, "Arial");
}

// The worked lines: the first material, the wing's reference position, the page-2 heading with
// the start title, and the densities heading, each with its zone moves.
TEST_F(Report, FreshModelPrintsTheWorkedLinesInTheirZones) {
  app.model.frmWing.tbRef.SetText("10");
  const std::vector<std::string> text = Print();
  for (const char* line : {"Lt Balsa       =            4", "Ref.Pos       =             10",
                           "Enter Aircraft Name Here     .. Page 2", "              Densities Used"})
    EXPECT_NE(Find(text, line), -1) << line;
}

TEST_F(Report, FreshModelHasEverySectionPageBreakAndEnd) {
  const std::vector<std::string> text = Print();
  ASSERT_EQ(text.size(), 86u);
  EXPECT_EQ(text[0], "Enter Aircraft Name Here");
  EXPECT_EQ(text[1], "Units are Imperial");
  EXPECT_EQ(text[3], "              ______________");
  EXPECT_EQ(text[11], "Other          =             ");
  // An empty list prints its caption, heading and rule; a covering section its one blank line.
  const int hardware = Find(text, "Hardware ");
  ASSERT_GT(hardware, 0);
  EXPECT_EQ(text[hardware - 1], "");
  EXPECT_EQ(text[hardware + 1], "");
  EXPECT_EQ(text[hardware + 2], app.model.frmDefineHW.lbListHead.Caption());
  EXPECT_EQ(text[hardware + 3], kRule);
  const int covering = Find(text, "Wing Covering ");
  EXPECT_EQ(text[covering + 2], " Wt   Wt%    CG w/o");
  EXPECT_EQ(text[covering + 3], " ");
  EXPECT_EQ(text[covering + 4], kRule);
  EXPECT_EQ(text[covering + 5], "<FF>");
  EXPECT_EQ(std::count(text.begin(), text.end(), kRule), 9) << "one rule a section";
  EXPECT_EQ(text[text.size() - 2], "   Tail weight     =        0");
  EXPECT_EQ(text.back(), "<END>");
}

TEST_F(Report, TitleGoesInThePrintersFontTheRestInTheReportFontWhichIsRestoredAfter) {
  printer.fonts = {"Arial", "Courier New", "Courier New Baltic", "Times New Roman"};
  Print();
  EXPECT_EQ(printer.fontOfLine.front(), "Arial 10");
  EXPECT_EQ(printer.fontOfLine[1], "Courier New Baltic 8");
  EXPECT_EQ(printer.fontOfLine.back(), "Courier New Baltic 8");
  EXPECT_EQ(printer.fontName, "Arial");
  EXPECT_EQ(printer.fontSize, 10);
}

TEST_F(Report, ListLinesPrintAsTheyStandAndTheSelectionStays) {
  ComponentList& list = app.model.frmDefineHW.lstHWList;
  list.AddItem("Engine          1    8.5      -2.5     ");
  list.AddItem("Servo           4    0.6      -9       ");
  list.SetListIndex(1);
  const std::vector<std::string> text = Print();
  const int head = Find(text, app.model.frmDefineHW.lbListHead.Caption());
  EXPECT_EQ(text[head + 1], "Engine          1    8.5      -2.5     ");
  EXPECT_EQ(text[head + 2], "Servo           4    0.6      -9       ");
  EXPECT_EQ(text[head + 3], kRule);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_FALSE(app.model.DataModified);
}

TEST_F(Report, SecondPageTakesTailDimensionsAndTheResultLabels) {
  app.model.frmTail.tbLen.SetText("7.5");
  app.model.frmTolvaneMain.lbCG.SetCaption("4.20 in");
  const std::vector<std::string> text = Print();
  const int tail = Find(text, "Tail Plane Dimensions :  ");
  ASSERT_GT(tail, Find(text, "<FF>"));
  EXPECT_EQ(text[tail + 2], "Half Span     =             7.5");
  EXPECT_NE(Find(text, "   C of G          =        4.20 in"), -1);
}

struct ZoneCase {
  const char* name;
  const char* material;  // material 0's name
  const char* title;
  bool metric;
  const char* expectedLine;
};

class ReportZones : public Report, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ReportZones, ItemsMoveToTheNextZone) {
  const ZoneCase& c = GetParam();
  app.model.frmTolvaneMain.rdDensity1[0].SetCaption(c.material);
  app.model.frmTolvaneMain.tbTitle.SetText(c.title);
  if (c.metric) app.model.frmTolvaneMain.rdMetric.Press();
  EXPECT_NE(Find(Print(), c.expectedLine), -1) << c.expectedLine;
}

INSTANTIATE_TEST_SUITE_P(Lines, ReportZones,
                         ::testing::Values(ZoneCase{"MaterialOf14PushesEqualsToColumn28", "Balsa 6lb/cuft", "T", false,
                                                    "Balsa 6lb/cuft               =            4"},
                                           ZoneCase{"MaterialOf27KeepsEqualsAtColumn28", "Balsa of twenty seven chars",
                                                    "T", false, "Balsa of twenty seven chars  =            4"},
                                           ZoneCase{"TitleOf28PutsPage2AtColumn42", "Lt Balsa",
                                                    "Twenty eight character title", false,
                                                    "Twenty eight character title               .. Page 2"},
                                           ZoneCase{"TitleOf13KeepsPage2AtColumn14", "Lt Balsa", "Short trainer", false,
                                                    "Short trainer  .. Page 2"},
                                           ZoneCase{"MetricUnitsNamed", "Lt Balsa", "T", true, "Units are Metric"}),
                         CaseName);

struct FontCase {
  const char* name;
  std::vector<std::string> fonts;
  const char* expected;
};

class ReportFont : public ::testing::TestWithParam<FontCase> {};

TEST_P(ReportFont, IsFoundAmongThePrintersFonts) {
  FakePrinter printer;
  printer.fonts = GetParam().fonts;
  printer.fontName = "Current";
  EXPECT_EQ(FindReportFont(printer), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fonts, ReportFont,
                         ::testing::Values(FontCase{"OneCourierNew", {"Arial", "Courier New", "Times"}, "Courier New"},
                                           FontCase{"LastOfSeveralMatches",
                                                    {"Courier New CE", "Arial", "Courier New Cyr", "Times"},
                                                    "Courier New Cyr"},
                                           FontCase{"MatchIsCaseSensitive", {"courier new", "Arial"}, "Current"},
                                           FontCase{"NoMatchTakesTheFirstKnownFixedPitch",
                                                    {"DejaVu Sans Mono", "Arial", "Liberation Mono", "Courier"},
                                                    "Liberation Mono"},
                                           FontCase{
                                               "NoMatchNoFixedPitchKeepsTheCurrentFont", {"Arial", "Times"}, "Current"},
                                           FontCase{"NoFontsAtAll", {}, "Current"}),
                         CaseName);

// A failure inside a section shows its box and the report goes on with the next step; the
// document is ended and the font set back.
TEST_F(Report, FailureInASectionIsReportedAndTheReportGoesOn) {
  // Calls 0..11 are the title, units, two heading lines and eight materials; 13 is the hardware
  // caption, and 16 the sheets caption once the hardware section has stopped.
  printer.failingCalls = {13, 16};
  const std::vector<std::string> text = Print();
  ASSERT_EQ(host.boxes.size(), 3u);
  for (int i : {1, 2}) {
    EXPECT_EQ(host.boxes[i].title, "Print Error");
    EXPECT_EQ(host.boxes[i].text, " Printer Error  .. Print incomplete");
    EXPECT_EQ(host.boxes[i].buttons, Buttons::OK);
  }
  EXPECT_EQ(Find(text, "Hardware "), -1);
  EXPECT_EQ(text[13], "Fuselage Ref.Pos       =    0");
  EXPECT_EQ(Find(text, "Fuselage Sheets "), -1);
  EXPECT_NE(Find(text, "Fuselage Formers "), -1);
  EXPECT_EQ(text.back(), "<END>");
  EXPECT_EQ(printer.fontName, "Arial");
}

struct StopCase {
  const char* name;
  int failingCall;
  int failNumber;
  const char* message;
  std::size_t linesPrinted;
};

class ReportStops : public Report, public ::testing::WithParamInterface<StopCase> {};

TEST_P(ReportStops, FailureOutsideTheSectionsEndsTheReport) {
  const StopCase& c = GetParam();
  printer.failingCalls = {c.failingCall};
  printer.failNumber = c.failNumber;
  const std::vector<std::string> text = Print();
  ASSERT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(host.boxes[1].title, "Print Error");
  EXPECT_EQ(host.boxes[1].text, c.message);
  // The unfinished document is dropped, so that the next report does not run on from it.
  EXPECT_EQ(text.size(), c.linesPrinted + 1);
  EXPECT_EQ(Find(text, "<END>"), -1);
  EXPECT_EQ(text.back(), "<ABORT>");
  EXPECT_EQ(printer.fontName, "Courier New") << "the report font is not set back";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ReportStops,
    ::testing::Values(StopCase{"UnitsLine", 1, kErrPrinter, " Printer Error  .. Print incomplete", 1},
                      StopCase{"PageTwoHeading", 40, 484,
                               " Problem getting printer information from the system. Make sure the printer is set "
                               "up correctly  .. Print incomplete",
                               41},
                      StopCase{"UnlistedNumber", 2, 380, "Unknown Error  .. Print incomplete", 2}),
    CaseName);

}  // namespace
}  // namespace tolvane
