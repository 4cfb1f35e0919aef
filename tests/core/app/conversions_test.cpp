#include <gtest/gtest.h>

#include <string>

#include "support/app_fixture.h"
#include "support/case_name.h"

namespace tolvane {
namespace {

class Conversions : public AppTest {
protected:
  FrmConversions& conv = app.model.frmConversions;
};

// The tool's own factors, derived from inches to centimetres and ounces to grams.
TEST_F(Conversions, FactorsAreFilledAtStart) {
  EXPECT_EQ(app.model.frmConversions.ConvFactor[0], 2.54);
  EXPECT_EQ(app.model.frmConversions.ConvFactor[1], 28.3495);
  EXPECT_EQ(app.model.frmConversions.ConvFactor[2], 33.90571981761247);
  EXPECT_EQ(app.model.frmConversions.ConvFactor[3], 16.01845030753345);
  EXPECT_FALSE(app.model.frmConversions.LeftIsSource);
}

struct RowCase {
  const char* name;
  bool left;
  int row;
  std::string typed;
  const char* converted;
};

class ConversionRows : public Conversions, public ::testing::WithParamInterface<RowCase> {};

// The box the user is in drives its row; the opposite box gets the value in an 8-character field.
TEST_P(ConversionRows, ConvertTheBoxTheUserIsIn) {
  const RowCase& c = GetParam();
  TextBox& source = c.left ? conv.tbLeft[c.row] : conv.tbRight[c.row];
  TextBox& target = c.left ? conv.tbRight[c.row] : conv.tbLeft[c.row];
  source.Focus();
  source.SetText("");
  for (char ch : c.typed) source.TypeChar(ch);
  EXPECT_EQ(target.Text(), c.converted);
  EXPECT_EQ(source.Text(), c.typed) << "the opposite box's change does not drive the row back";
}

INSTANTIATE_TEST_SUITE_P(Cases, ConversionRows,
                         ::testing::Values(RowCase{"InchesToCentimetres", true, 0, "1", "2.54    "},
                                           RowCase{"GramsPerSquareMetreToOuncesPerSquareYard", false, 2, "100",
                                                   "2.95    "},
                                           RowCase{"LongResultIsCutToEight", true, 0, "100000", "254000.0"},
                                           RowCase{"EmptiedBoxGivesZero", true, 1, "", "0.00    "},
                                           RowCase{"PoundsPerCubicFootToKgPerCubicMetre", true, 3, "8", "128.15  "},
                                           RowCase{"GramsToOunces", false, 1, "28.3495", "1.00    "}),
                         CaseName);

// Changing a box on the side the user is not in does nothing.
TEST_F(Conversions, TheOtherSideDoesNotDrive) {
  conv.tbRight[0].Focus();
  conv.tbLeft[0].SetText("7");
  EXPECT_EQ(conv.tbRight[0].Text(), "0");
  conv.tbLeft[0].Focus();
  conv.tbRight[0].SetText("7");
  EXPECT_EQ(conv.tbLeft[0].Text(), "7");
}

// A typed number of hundreds of digits is too large for a double: the opposite box keeps what it
// held. One that a double holds shows the first 8 characters of its digits.
TEST_F(Conversions, HugeNumbersNeverShowGarbage) {
  conv.tbLeft[0].Focus();
  conv.tbLeft[0].SetText("3");
  conv.tbLeft[0].SetText(std::string(400, '9'));
  EXPECT_EQ(conv.tbRight[0].Text(), "7.62    ");
  conv.tbLeft[0].SetText("1" + std::string(300, '0'));
  EXPECT_EQ(conv.tbRight[0].Text(), "25400000");
}

struct SampleCase {
  const char* name;
  bool metric;
  std::array<std::string, 4> inputs;
  const char* density;
};

class SampleDensity : public Conversions, public ::testing::WithParamInterface<SampleCase> {};

// Width x length x height weighing the weight, in the units in force; a volume that is not above
// zero (or a result beyond a double) leaves the label as it was.
TEST_P(SampleDensity, IsWorkedOutInTheUnitsInForce) {
  const SampleCase& c = GetParam();
  if (c.metric) app.model.frmTolvaneMain.rdMetric.Select();
  conv.lbDensity.SetCaption("was");
  // The weight first, so that no volume is complete before the last input.
  for (std::size_t i = conv.tbCalcDens.size(); i-- > 0;) conv.tbCalcDens[i].SetText(c.inputs[i]);
  EXPECT_EQ(conv.lbDensity.Caption(), c.density);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SampleDensity,
    ::testing::Values(SampleCase{"Imperial", false, {"1", "1", "1", "1"}, "108.00  "},
                      SampleCase{"Metric", true, {"1", "1", "1", "1"}, "1000.00 "},
                      SampleCase{"BalsaBlock", false, {"3", "36", "0.25", "2"}, "8.00    "},
                      SampleCase{"ZeroHeight", false, {"1", "1", "0", "1"}, "was"},
                      SampleCase{"EmptyWidth", false, {"", "1", "1", "1"}, "was"},
                      SampleCase{"NegativeVolume", false, {"-1", "1", "1", "1"}, "was"},
                      SampleCase{"LongResultIsCut", false, {"0.0000001", "0.0000001", "0.0000001", "1"}, "10799999"},
                      SampleCase{"WeightBeyondADouble", false, {"1", "1", "1", std::string(400, '9')}, "was"}),
    CaseName);

TEST_F(Conversions, HideFormHidesTheWindowAndKeepsItsContents) {
  conv.frm.Show();
  conv.tbCalcDens[0].SetText("4");
  conv.cmdHide.Click();
  EXPECT_FALSE(conv.frm.Visible());
  EXPECT_EQ(conv.tbCalcDens[0].Text(), "4");
}

}  // namespace
}  // namespace tolvane
