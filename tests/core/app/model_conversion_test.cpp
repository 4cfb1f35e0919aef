#include "app/model_conversion.h"

#include <gtest/gtest.h>

#include "support/app_fixture.h"
#include "support/case_name.h"
#include "support/large_model.h"

namespace tolvane {
namespace {

struct FitCase {
  const char* name;
  double value;
  int width;
  const char* text;
  bool precise;
};

class FitNumberTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitNumberTest, WritesTheFewestDigitsThatKeepFourSignificant) {
  const FitCase& c = GetParam();
  const FittedNumber fitted = FitNumber(c.value, c.width);
  EXPECT_EQ(fitted.text, c.text);
  EXPECT_EQ(fitted.precise, c.precise);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitNumberTest,
                         ::testing::Values(FitCase{"ExactWithFewerDigits", 2.54, 7, "2.54", true},
                                           FitCase{"RoundedToFourDigits", 29.527559, 7, "29.53", true},
                                           FitCase{"ZerosOfPrecisionDropped", 0.999998, 7, "1", true},
                                           FitCase{"SmallValueNeedsDecimals", 0.15875, 7, "0.1588", true},
                                           FitCase{"WholeNumberKeptWhole", 1905.0, 7, "1905", true},
                                           FitCase{"Negative", -5.00126, 7, "-5.001", true},
                                           FitCase{"NoWidthLimit", 0.000123456, 0, "0.0001235", true},
                                           FitCase{"TooSmallForTheColumn", 0.0000254, 7, "0.00003", false},
                                           FitCase{"TooLargeForTheColumn", 283494716.0, 8, "99999999", false},
                                           FitCase{"NegativeTooLarge", -12345678.0, 7, "-999999", false}),
                         CaseName);

// The history keeps what changed: on a model of 32,767 lines a list, a hundred field edits cost
// less than one copy of the lines.
TEST_F(AppTest, AHundredFieldEditsCostLessThanOneCopyOfALargeModel) {
  FillLargeModel(app, ComponentList::kMaxLines);
  std::size_t modelBytes = 0;
  for (const ComponentList* list :
       {&app.model.frmDefineHW.lstHWList, &app.model.frmFus.lstFusList, &app.model.frmFus.lstFormList,
        &app.model.frmWing.lstSparList, &app.model.frmWing.lstRibList, &app.model.frmTail.lstSparList,
        &app.model.frmTail.lstRibList})
    for (int i = 0; i < list->ListCount(); ++i) modelBytes += sizeof(std::string) + list->Line(i).capacity();
  for (int i = 0; i < 100; ++i) {
    app.model.frmDefineHW.tbHWName.Focus();
    app.model.frmDefineHW.tbHWWeight.SetText(std::to_string(i));
  }
  EXPECT_LT(app.history.MemoryUsed(), modelBytes);
  EXPECT_EQ(app.model.frmTolvaneMain.mnuUndo.Caption(), "Undo Typing");
}

}  // namespace
}  // namespace tolvane
