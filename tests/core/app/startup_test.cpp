#include <gtest/gtest.h>

#include "app/control_registry.h"
#include "support/app_fixture.h"

namespace tolvane {
namespace {

using Startup = AppTest;

std::string TextOf(const ControlRegistry& registry, const std::string& name) {
  const ControlRef* control = registry.Find(name);
  if (!control) return "<missing>";
  return ShownValue(*control).value_or("<list>");
}

// Every control's start value, as the program shows it right after start-up.
TEST_F(Startup, ControlsHoldTheirStartValues) {
  const ControlRegistry registry(app);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"frmTolvaneMain", "Tolvane Calculator"},
      {"frmTolvaneMain.tbTitle", "Enter Aircraft Name Here"},
      {"frmTolvaneMain.rdImperial", "1"},
      {"frmTolvaneMain.rdMetric", "0"},
      {"frmTolvaneMain.lbUnit", "in oz lb/cuft oz/sqyd"},
      {"frmTolvaneMain.frDefDensity", "Define Density lbs/cuft"},
      {"frmTolvaneMain.frCovering", "Covering Weight ozs/sqyd"},
      {"frmTolvaneMain.rdDensity1(1)", "1"},
      {"frmTolvaneMain.rdDensity1(0)", "0"},
      {"frmTolvaneMain.tbDensityValue(0)", "4"},
      {"frmTolvaneMain.tbDensityValue(5)", "24"},
      {"frmTolvaneMain.tbDensityValue(6)", " "},
      {"frmTolvaneMain.tbDensityValue(7)", " "},
      {"frmTolvaneMain.tbFusCover", "2"},
      {"frmTolvaneMain.tbWingCover", "2"},
      {"frmTolvaneMain.lbTotalWeight", "0"},
      {"frmTolvaneMain.lbCG", "0"},
      {"frmTolvaneMain.lbWingArea", "0"},
      {"frmTolvaneMain.lbWingLoading", "0"},
      {"frmTolvaneMain.Open", "Open .."},
      {"frmDefineHW", "Define Hardware"},
      {"frmDefineHW.tbHWName", ""},
      {"frmDefineHW.tbHWNum", "1"},
      {"frmDefineHW.tbHWWeight", "0"},
      {"frmDefineHW.lbHWWt", "0"},
      {"frmFus.tbRefPos", "0"},
      {"frmFus.tbFusDensity", "Md Balsa"},
      {"frmFus.tbFormDensity", "Md Balsa"},
      {"frmFus.chCovered", "0"},
      {"frmWing", "Define Wing"},
      {"frmWing.tbLen", "10"},
      {"frmTail.tblen", "10"},
      {"frmTail.tbRootWd", "0"},
      {"frmWing.tbSparNum", "1"},
      {"frmWing.tbSparDensity", "Md Balsa"},
      {"frmTail.tbRibDensity", "Md Balsa"},
      {"frmWing.lbWingWt", "0"},
      {"frmTail.lbTailWt", "0"},
      {"frmSaveAs.tbFileName", ".txt"},
      {"frmConversions", "Conversions"},
      {"frmConversions.lbEquals", "    ="},
      {"frmConversions.lbDensity", "0"},
      {"frmAbout.Label4", "Version 1.04"},
  };
  for (const auto& [name, value] : expected) EXPECT_EQ(TextOf(registry, name), value) << name;
}

// How many characters each entry of a component line takes from the keyboard, in both surfaces.
TEST_F(Startup, LineEntriesLimitTyping) {
  const ControlRegistry registry(app);
  std::vector<std::pair<std::string, int>> expected = {
      {"frmDefineHW.tbHWName", 15}, {"frmDefineHW.tbHWNum", 5}, {"frmDefineHW.tbHWWeight", 8},
      {"frmDefineHW.tbHWPos", 8},   {"frmFus.tbFusName", 15},   {"frmFus.tbFusNum", 4},
      {"frmFus.tbFusFront", 8},     {"frmFus.tbFusback", 8},    {"frmFus.tbFusFrHt", 8},
      {"frmFus.tbFusBackHt", 8},    {"frmFus.tbFusThick", 8},   {"frmFus.tbFusDensity", 8},
      {"frmFus.tbFormName", 15},    {"frmFus.tbFormNum", 4},    {"frmFus.tbFormPos", 8},
      {"frmFus.tbFormWidth", 8},    {"frmFus.tbFormHeight", 8}, {"frmFus.tbFormThick", 8},
      {"frmFus.tbFormDensity", 8},
  };
  for (const char* surface : {"frmWing.", "frmTail."}) {
    for (const auto& [name, limit] : std::vector<std::pair<std::string, int>>{
             {"tbSparName", 15},  {"tbSparNum", 3},    {"tbSparRootFr", 7}, {"tbSparRootWd", 7}, {"tbSparTipFr", 7},
             {"tbSparTipWd", 7},  {"tbSparRootTh", 7}, {"tbSparTipTh", 7},  {"tbSparLength", 7}, {"tbSparDensity", 8},
             {"tbRibName", 15},   {"tbRibNum", 4},     {"tbRibInFr", 6},    {"tbRibInFrHt", 6},  {"tbRibInMid", 6},
             {"tbRibInMidHt", 6}, {"tbRibInBk", 6},    {"tbRibInBkHt", 6},  {"tbRibOutFr", 6},   {"tbRibOutBk", 6},
             {"tbRibThick", 6},   {"tbRibDensity", 8}})
      expected.emplace_back(surface + name, limit);
  }
  for (const auto& [name, limit] : expected) {
    const ControlRef* control = registry.Find(name);
    ASSERT_NE(control, nullptr) << name;
    EXPECT_EQ(std::get<TextBox*>(*control)->MaxLength(), limit) << name;
  }
}

TEST_F(Startup, CoveringListsHoldOneBlankAndNothingIsModifiedOrCalculated) {
  for (const FlyingSurface* surface : {&app.model.frmWing, &app.model.frmTail}) {
    ASSERT_EQ(surface->lstCover.ListCount(), 1);
    EXPECT_EQ(surface->lstCover.Line(0), " ");
  }
  EXPECT_FALSE(app.model.DataModified);
  EXPECT_EQ(app.errorTable.size(), 54u);
  EXPECT_TRUE(host.boxes.empty());
}

TEST_F(Startup, OnlyTheMainWindowIsShown) {
  EXPECT_TRUE(app.model.frmTolvaneMain.frm.Visible());
  for (const Window* window :
       {&app.model.frmDefineHW.frm, &app.model.frmFus.frm, &app.model.frmWing.frm, &app.model.frmTail.frm,
        &app.model.frmSaveAs.frm, &app.model.frmConversions.frm, &app.model.frmAbout.frm})
    EXPECT_FALSE(window->Visible()) << window->Caption();
}

TEST_F(Startup, TitleChangeMarksTheModelModified) {
  app.model.frmTolvaneMain.tbTitle.SetText("Trainer");
  EXPECT_TRUE(app.model.DataModified);
  EXPECT_EQ(app.model.frmTolvaneMain.lbTotalWeight.Caption(), "0");
}

TEST_F(Startup, TheTailSpanIsTheSameMemberUnderItsOwnName) {
  const ControlRegistry registry(app);
  EXPECT_EQ(std::get<TextBox*>(*registry.Find("frmTail.tblen")), &app.model.frmTail.tbLen);
  EXPECT_EQ(registry.Find("frmTail.tbLen"), nullptr);
}

}  // namespace
}  // namespace tolvane
