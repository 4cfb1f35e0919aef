#include <gtest/gtest.h>

#include "model/line_formats.h"
#include "support/app_fixture.h"

namespace tolvane {
namespace {

using EditorCommands = AppTest;

std::string Base(const std::string& line, int length) { return line.substr(0, static_cast<std::size_t>(length)); }

TEST_F(EditorCommands, EveryAddReplaceAndDeleteMarksTheModelModifiedAlsoWhenRefused) {
  for (Button* button : {&app.model.frmDefineHW.cmdHWReplace, &app.model.frmDefineHW.cmdHWDelete,
                         &app.model.frmFus.cmdFormDelete, &app.model.frmTail.cmdRibReplace}) {
    app.model.DataModified = false;
    button->Click();
    EXPECT_TRUE(app.model.DataModified);
  }
  EXPECT_EQ(host.beeps, 4);
}

TEST_F(EditorCommands, ClearAllNamesWhatEachListHolds) {
  const std::vector<std::pair<Button*, std::string>> buttons = {{&app.model.frmDefineHW.cmdClearHW, "Hardware"},
                                                                {&app.model.frmFus.cmdClearFus, "Sheet & Stringer"},
                                                                {&app.model.frmFus.cmdClearForm, "Formers"},
                                                                {&app.model.frmWing.cmdClearSpar, "Spar"},
                                                                {&app.model.frmTail.cmdClearRib, "Rib"}};
  for (const auto& [button, what] : buttons) {
    host.answers = {Answer::No};
    button->Click();
    EXPECT_EQ(host.boxes.back().text, "Do you want to remove all " + what + " information");
  }
}

TEST_F(EditorCommands, HardwareCopyTrimsTheNameAndReadsFourCountCharacters) {
  FrmDefineHW& hw = app.model.frmDefineHW;
  hw.tbHWName.SetText("  Servo");
  hw.tbHWNum.SetText("12345");
  hw.tbHWWeight.SetText("0.3");
  hw.tbHWPos.SetText("7");
  hw.cmdHWAdd.Click();
  for (TextBox* box : {&hw.tbHWName, &hw.tbHWNum, &hw.tbHWWeight, &hw.tbHWPos}) box->SetText("");
  hw.cmdHWCopy.Click();
  EXPECT_EQ(hw.tbHWName.Text(), "Servo");
  EXPECT_EQ(hw.tbHWNum.Text(), "1234");
  EXPECT_EQ(hw.tbHWWeight.Text(), "0.3");
  EXPECT_EQ(hw.tbHWPos.Text(), "7");
  hw.cmdHWReplace.Click();
  EXPECT_EQ(Base(hw.lstHWList.Line(0), 16), "Servo           ");
}

TEST_F(EditorCommands, CopyWithoutSelectionBeepsOnlyForHardwareAndRibs) {
  app.model.frmFus.cmdFusCopy.Click();
  app.model.frmFus.cmdFormCopy.Click();
  app.model.frmWing.cmdSparCopy.Click();
  EXPECT_EQ(host.beeps, 0);
  app.model.frmDefineHW.cmdHWCopy.Click();
  app.model.frmWing.cmdRibCopy.Click();
  EXPECT_EQ(host.beeps, 2);
}

TEST_F(EditorCommands, SheetCopyRestoresTheCoverFlagAndReplaceRebuildsTheLine) {
  FrmFus& fus = app.model.frmFus;
  fus.tbFusName.SetText("Side");
  fus.tbFusBackHt.SetText("2");
  fus.chCovered.SetValue(1);
  fus.cmdFusAdd.Click();
  fus.tbFusName.SetText("Bottom");
  fus.chCovered.SetValue(0);
  fus.cmdFusAdd.Click();
  const std::string covered = Base(fus.lstFusList.Line(1), kSheetLayout.baseLength);

  fus.lstFusList.SetListIndex(1);
  fus.cmdFusCopy.Click();
  EXPECT_EQ(fus.chCovered.Value(), 1);
  EXPECT_EQ(fus.tbFusName.Text(), "Side           ") << "the name comes untrimmed, 15 characters";
  fus.cmdFusReplace.Click();
  EXPECT_EQ(Base(fus.lstFusList.Line(1), kSheetLayout.baseLength), covered);

  fus.lstFusList.SetListIndex(0);
  fus.cmdFusCopy.Click();
  EXPECT_EQ(fus.chCovered.Value(), 0);
}

TEST_F(EditorCommands, WingCopyReplaceDropsTheLeadingBlankOfAField) {
  FlyingSurface& wing = app.model.frmWing;
  wing.tbSparName.SetText("Spar");
  wing.tbSparNum.SetText(" 2");
  wing.tbSparLength.SetText("30");
  wing.cmdSparAdd.Click();
  EXPECT_EQ(wing.lstSparList.Line(0).substr(16, 4), " 2  ");
  wing.cmdSparCopy.Click();
  EXPECT_EQ(wing.tbSparNum.Text(), "2");
  wing.cmdSparReplace.Click();
  EXPECT_EQ(wing.lstSparList.Line(0).substr(16, 4), "2   ");
}

TEST_F(EditorCommands, RibCopyFillsEveryRibEntryAndLeavesTheSparEntries) {
  FlyingSurface& tail = app.model.frmTail;
  tail.tbRibName.SetText("R");
  tail.tbRibNum.SetText("3");
  tail.tbRibInFr.SetText("10");
  tail.tbRibOutBk.SetText("1");
  tail.tbRibDensity.SetText("Lt Balsa");
  tail.cmdRibAdd.Click();
  for (TextBox* box : {&tail.tbRibNum, &tail.tbRibInFr, &tail.tbRibOutBk, &tail.tbRibDensity}) box->SetText("x");
  tail.tbSparName.SetText("keep");
  tail.cmdRibCopy.Click();
  EXPECT_EQ(tail.tbRibNum.Text(), "3");
  EXPECT_EQ(tail.tbRibInFr.Text(), "10");
  EXPECT_EQ(tail.tbRibOutBk.Text(), "1");
  EXPECT_EQ(tail.tbRibDensity.Text(), "Lt Balsa");
  EXPECT_EQ(tail.tbSparName.Text(), "keep");
}

TEST_F(EditorCommands, HideFormButtonsHideTheirWindows) {
  for (auto [window, hide] : {std::pair{&app.model.frmDefineHW.frm, &app.model.frmDefineHW.cmdCloseDefineHW},
                              {&app.model.frmFus.frm, &app.model.frmFus.cmdCloseDefineFus},
                              {&app.model.frmWing.frm, &app.model.frmWing.cmdWingHide},
                              {&app.model.frmTail.frm, &app.model.frmTail.cmdWingHide}}) {
    window->Show();
    hide->Click();
    EXPECT_FALSE(window->Visible());
  }
}

}  // namespace
}  // namespace tolvane
