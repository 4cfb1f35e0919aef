#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/recalculate.h"
#include "core/calc/model_lines.h"
#include "support/app_fixture.h"
#include "support/case_name.h"

namespace tolvane {
namespace {

class Recalculation : public AppTest {
protected:
  FrmTolvaneMain& main = app.model.frmTolvaneMain;
};

// The start-up model weighs nothing: the weight with its unit, "Weight Zero" for the loading and
// the CG, and the area keeps its start text.
TEST_F(Recalculation, StartUpModelWeighsNothing) {
  app.model.DataModified = false;
  DoCalcs(app);
  EXPECT_TRUE(app.model.DataModified);
  EXPECT_EQ(main.lbTotalWeight.Caption(), "0.00 oz");
  EXPECT_EQ(main.lbWingLoading.Caption(), "Weight Zero");
  EXPECT_EQ(main.lbCG.Caption(), "Weight Zero");
  EXPECT_EQ(main.lbWingArea.Caption(), "0");
  EXPECT_EQ(app.model.frmDefineHW.lbHWWt.Caption(), "0.00    ");
  EXPECT_EQ(app.model.frmFus.lbFusWt.Caption(), "0.00    ");
  EXPECT_EQ(app.model.frmWing.lbSurfaceWt.Caption(), "0.00    ");
  EXPECT_EQ(app.model.frmTail.lbSurfaceWt.Caption(), "0.00    ");
  EXPECT_EQ(app.model.frmWing.lstCover.Line(0), " ");
  EXPECT_TRUE(host.boxes.empty());

  main.rdMetric.Select();
  EXPECT_EQ(main.lbTotalWeight.Caption(), "0.00 gr");
}

TEST_F(Recalculation, OneHardwareLine) {
  AppendHardware(app, {"Engine", "2", "1.5", "10"});
  DoCalcs(app);
  EXPECT_EQ(app.model.frmDefineHW.lbHWWt.Caption(), "3.00    ");
  EXPECT_EQ(main.lbTotalWeight.Caption(), "3.00 oz");
  EXPECT_EQ(main.lbCG.Caption(), "10.00 in");
  EXPECT_EQ(main.lbWingArea.Caption(), "0.00 sqins");
  EXPECT_EQ(main.lbWingLoading.Caption(), "Wing Area Zero");
}

struct LoadingCase {
  const char* name;
  bool metric;
  const char* len;
  const char* chord;
  const char* cover;
  const char* hardware;
  const char* area;
  const char* loading;
};

class WingLoading : public Recalculation, public ::testing::WithParamInterface<LoadingCase> {};

// A covering that weighs exactly 1 and hardware that makes up the rest: 16 oz on 144 sq in, and
// 500 g on 2500 sq cm.
TEST_P(WingLoading, FollowsTheUnits) {
  const LoadingCase& c = GetParam();
  if (c.metric) main.rdMetric.Select();
  main.tbWingCover.SetText(c.cover);
  app.model.frmWing.tbLen.SetText(c.len);
  app.model.frmWing.tbRootWd.SetText(c.chord);
  app.model.frmWing.tbTipWd.SetText(c.chord);
  app.model.frmTail.tbLen.SetText("0");
  AppendHardware(app, {"Rest", "1", c.hardware, "0"});
  DoCalcs(app);
  EXPECT_EQ(main.lbWingArea.Caption(), c.area);
  EXPECT_EQ(main.lbWingLoading.Caption(), c.loading);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WingLoading,
    ::testing::Values(LoadingCase{"Imperial", false, "12", "6", "4.5", "15", "144.00 sqins", "16.00 oz/sqft"},
                      LoadingCase{"Metric", true, "25", "50", "2", "499", "2500.00 sqcms", "20.00 gms/dm2"}),
    CaseName);

// The fuselage reference moves formers and sheets, never hardware; a former's count multiplies
// it; the cover flag adds the fuselage covering over the sheet's area.
TEST_F(Recalculation, FuselageParts) {
  AppendHardware(app, {"Engine", "1", "2", "10"});
  AppendFormer(app, {"F1", "1", "4", "2", "3", "0.25", "Md Balsa"});
  AppendFormer(app, {"F2", "2", "4", "2", "3", "0.25", "Md Balsa"});
  AppendSheet(app, {"Side", "2", "10", "0", "2", "2", "0.125", "8"}, false);
  AppendSheet(app, {"Side", "2", "10", "0", "2", "2", "0.125", "8"}, true);
  AppendSheet(app, {"Back", "1", "0", "10", "2", "2", "0.125", "8"}, false);
  DoCalcs(app);
  const CalcState before = app.calc;
  const double rho = 8 * app.model.DensityFactor;
  EXPECT_NEAR(before.formers.weights[0], 1.5 * rho, 1e-15);
  EXPECT_EQ(before.formers.weights[1], 2 * before.formers.weights[0]);
  EXPECT_NEAR(before.sheets.weights[0], 2 * 20 * 0.125 * rho, 1e-15);
  EXPECT_NEAR(before.sheets.weights[1] - before.sheets.weights[0], 2 * 20 * 2 * app.model.CoverFactor, 1e-15);
  EXPECT_NEAR(before.sheets.weights[2], -20 * 0.125 * rho, 1e-15) << "a sheet running backwards weighs negative";
  EXPECT_TRUE(host.boxes.empty());

  app.model.frmFus.tbRefPos.SetText("-3");
  EXPECT_EQ(app.calc.hardware.moments[0], before.hardware.moments[0]);
  for (const auto& [now, was] : {std::pair{&app.calc.formers, &before.formers}, {&app.calc.sheets, &before.sheets}})
    for (std::size_t i = 0; i < was->weights.size(); ++i)
      EXPECT_NEAR(now->moments[i], was->moments[i] - 3 * was->weights[i], 1e-12);
}

// A material density edit changes every component that names it; a number stays fixed.
TEST_F(Recalculation, DensityEditChangesEveryComponentNamingIt) {
  AppendFormer(app, {"Named", "1", "4", "2", "3", "0.25", "Md Balsa"});
  AppendFormer(app, {"Number", "1", "4", "2", "3", "0.25", "8"});
  AppendSheet(app, {"Side", "1", "10", "0", "2", "2", "0.125", "Md Balsa"}, false);
  AppendSpar(app.model.frmTail, {"LE", "1", "0", "0.25", "0", "0.25", "0.25", "0.25", "30", "Md Balsa"});
  AppendRib(app.model.frmWing, {"R", "3", "10", "0", "7", "1.2", "0", "0.2", "9", "1", "0.0625", "Md Balsa"});
  DoCalcs(app);
  const CalcState before = app.calc;
  main.tbDensityValue[1].SetText("16");
  EXPECT_DOUBLE_EQ(app.calc.formers.weights[0], 2 * before.formers.weights[0]);
  EXPECT_EQ(app.calc.formers.weights[1], before.formers.weights[1]);
  EXPECT_DOUBLE_EQ(app.calc.sheets.weights[0], 2 * before.sheets.weights[0]);
  EXPECT_DOUBLE_EQ(app.calc.tail.spars.weights[0], 2 * before.tail.spars.weights[0]);
  EXPECT_DOUBLE_EQ(app.calc.wing.ribs.weights[0], 2 * before.wing.ribs.weights[0]);
}

struct TriggerCase {
  const char* name;
  std::function<void(App&)> change;
  int runs;
};

class Triggers : public Recalculation, public ::testing::WithParamInterface<TriggerCase> {};

// A spar of length 0 reports once per run, which counts the runs: every recalculating field runs
// DoCalcs exactly once per change, a click on either "Tip Wd." label too; the title only marks
// the model modified.
TEST_P(Triggers, RunDoCalcsOncePerChange) {
  AppendSpar(app.model.frmWing, {"Stub", "1", "0", "0.25", "0", "0.25", "0.25", "0.25", "0", "8"});
  app.model.DataModified = false;
  GetParam().change(app);
  EXPECT_EQ(host.boxes.size(), static_cast<std::size_t>(GetParam().runs));
  EXPECT_TRUE(app.model.DataModified);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, Triggers,
    ::testing::Values(TriggerCase{"Density0", [](App& a) { a.model.frmTolvaneMain.tbDensityValue[0].SetText("5"); }, 1},
                      TriggerCase{"Density7", [](App& a) { a.model.frmTolvaneMain.tbDensityValue[7].SetText("5"); }, 1},
                      TriggerCase{"FusCover", [](App& a) { a.model.frmTolvaneMain.tbFusCover.SetText("3"); }, 1},
                      TriggerCase{"WingCover", [](App& a) { a.model.frmTolvaneMain.tbWingCover.SetText("3"); }, 1},
                      TriggerCase{"RefPos", [](App& a) { a.model.frmFus.tbRefPos.SetText("3"); }, 1},
                      TriggerCase{"TypedRefPos", [](App& a) { a.model.frmFus.tbRefPos.TypeChar('5'); }, 1},
                      TriggerCase{"WingRef", [](App& a) { a.model.frmWing.tbRef.SetText("3"); }, 1},
                      TriggerCase{"WingLen", [](App& a) { a.model.frmWing.tbLen.SetText("3"); }, 1},
                      TriggerCase{"WingRootWd", [](App& a) { a.model.frmWing.tbRootWd.SetText("3"); }, 1},
                      TriggerCase{"WingTipFr", [](App& a) { a.model.frmWing.tbTipFr.SetText("3"); }, 1},
                      TriggerCase{"WingTipWd", [](App& a) { a.model.frmWing.tbTipWd.SetText("3"); }, 1},
                      TriggerCase{"TailRef", [](App& a) { a.model.frmTail.tbRef.SetText("3"); }, 1},
                      TriggerCase{"TailLen", [](App& a) { a.model.frmTail.tbLen.SetText("3"); }, 1},
                      TriggerCase{"TailRootWd", [](App& a) { a.model.frmTail.tbRootWd.SetText("3"); }, 1},
                      TriggerCase{"TailTipFr", [](App& a) { a.model.frmTail.tbTipFr.SetText("3"); }, 1},
                      TriggerCase{"TailTipWd", [](App& a) { a.model.frmTail.tbTipWd.SetText("3"); }, 1},
                      TriggerCase{"WingTipWdLabel", [](App& a) { a.model.frmWing.lbTipWd.Click(); }, 1},
                      TriggerCase{"TailTipWdLabel", [](App& a) { a.model.frmTail.lbTipWd.Click(); }, 1},
                      TriggerCase{"Title", [](App& a) { a.model.frmTolvaneMain.tbTitle.SetText("Cub"); }, 0}),
    CaseName);

struct HugeCase {
  const char* name;
  std::function<void(App&, const std::string&)> load;
  const char* title;
};

class HugeNumbers : public Recalculation, public ::testing::WithParamInterface<HugeCase> {};

// A field of hundreds of digits (possible from an edited model file) reads as infinity: the run
// reports an overflow under the routine that meets it and completes.
TEST_P(HugeNumbers, AreReportedNotCrashed) {
  const std::string huge = "9" + std::string(400, '9');
  AppendFormer(app, {"F1", "1", "4", "2", "3", "0.25", "8"});
  AppendRib(app.model.frmWing, {"R", "1", "10", "0", "7", "1.2", "0", "0.2", "9", "1", "0.0625", "Other"});
  app.model.frmWing.tbRootWd.SetText("5");
  host.boxes.clear();
  GetParam().load(app, huge);
  ASSERT_FALSE(host.boxes.empty());
  EXPECT_EQ(host.boxes[0].title, GetParam().title);
  EXPECT_EQ(host.boxes[0].text.substr(0, 11), "   Overflow");
}

INSTANTIATE_TEST_SUITE_P(
    Fields, HugeNumbers,
    ::testing::Values(
        HugeCase{"FuselageReference", [](App& a, const std::string& h) { a.model.frmFus.tbRefPos.SetText(h); },
                 "Error in DoCalcs Subroutine"},
        HugeCase{"FormerLine",
                 [](App& a, const std::string& h) {
                   a.model.frmTolvaneMain.tbDensityValue[7].SetText("0");
                   AppendFormer(a, {"Huge", "1", "4", "2", "3", "0.25", "Other"});
                   a.model.frmTolvaneMain.tbDensityValue[7].SetText(h);
                 },
                 "Error in DoCalcs Subroutine"},
        HugeCase{"WingCovering", [](App& a, const std::string& h) { a.model.frmTolvaneMain.tbWingCover.SetText(h); },
                 "Covering Calculation Error"},
        HugeCase{"WingLength", [](App& a, const std::string& h) { a.model.frmWing.tbLen.SetText(h); },
                 "Spar/Covering Calculation Error"},
        HugeCase{"RibDensity",
                 [](App& a, const std::string& h) { a.model.frmTolvaneMain.tbDensityValue[7].SetText(h); },
                 "Rib Calculation Error"},
        HugeCase{"WingReference", [](App& a, const std::string& h) { a.model.frmWing.tbRef.SetText(h); },
                 "Spar/Covering Calculation Error"}),
    CaseName);

// A failure of DoCalcs' own steps ends the run: the list being walked keeps the line reached
// selected, and no columns are written.
TEST_F(Recalculation, OwnFailureEndsTheRunAtTheLineReached) {
  ComponentList& formers = app.model.frmFus.lstFormList;
  AppendFormer(app, {"F1", "1", "4", "2", "3", "0.25", "8"});
  AppendFormer(app, {"F2", "1", "4", "2", "3", "0.25", "Other"});
  AppendFormer(app, {"F3", "1", "4", "2", "3", "0.25", "8"});
  formers.SetListIndex(2);
  main.tbDensityValue[7].SetText("1" + std::string(400, '0'));
  ASSERT_EQ(host.boxes.size(), 1u);
  EXPECT_EQ(host.boxes[0].title, "Error in DoCalcs Subroutine");
  EXPECT_EQ(host.boxes[0].text, "   Overflow ... Error during calculation");
  EXPECT_EQ(formers.ListIndex(), 1);
  EXPECT_EQ(formers.Line(0).size(), 66u) << "no columns written";
  EXPECT_EQ(main.lbTotalWeight.Caption(), "0");
}

// The walks leave each list as the list walk would: the selection and top index kept, and a list
// without selection ends with its first line selected.
TEST_F(Recalculation, ListsKeepTheirPlace) {
  for (int i = 0; i < 5; ++i) AppendHardware(app, {"Servo", "1", "0.5", "2"});
  AppendRib(app.model.frmWing, {"R", "1", "10", "0", "7", "1.2", "0", "0.2", "9", "1", "0.0625", "8"});
  app.model.frmDefineHW.lstHWList.SetListIndex(3);
  app.model.frmDefineHW.lstHWList.SetTopIndex(2);
  DoCalcs(app);
  EXPECT_EQ(app.model.frmDefineHW.lstHWList.ListIndex(), 3);
  EXPECT_EQ(app.model.frmDefineHW.lstHWList.TopIndex(), 2);
  EXPECT_EQ(app.model.frmWing.lstRibList.ListIndex(), 0);
  EXPECT_EQ(app.model.frmFus.lstFormList.ListIndex(), -1);
}

}  // namespace
}  // namespace tolvane
