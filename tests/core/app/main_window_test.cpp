#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace tolvane {
namespace {

using MainWindowHandlers = AppTest;

TEST_F(MainWindowHandlers, DefineButtonsAndMenusShowTheirWindows) {
  FrmTolvaneMain& main = app.frmTolvaneMain;
  for (auto [button, window] : {std::pair{&main.cmdDefineHW, &app.frmDefineHW.frm},
                                {&main.cmdDefineFusalage, &app.frmFus.frm},
                                {&main.cmdDefineWing, &app.frmWing.frm},
                                {&main.cmdDefineTail, &app.frmTail.frm},
                                {&main.mnuConversions, &app.frmConversions.frm},
                                {&main.mnuAbout, &app.frmAbout.frm}}) {
    EXPECT_FALSE(window->Visible());
    button->Click();
    button->Click();
    EXPECT_TRUE(window->Visible());
  }
  app.frmAbout.cmdClose.Click();
  EXPECT_FALSE(app.frmAbout.frm.Visible());
}

TEST_F(MainWindowHandlers, PressingAMaterialFillsTheEditorDensitiesAlsoWhenAlreadySelected) {
  FrmTolvaneMain& main = app.frmTolvaneMain;
  main.rdDensity1[5].Press();
  EXPECT_EQ(app.frmWing.tbRibDensity.Text(), "Spruce");
  EXPECT_TRUE(main.rdDensity1[5].Selected());
  EXPECT_FALSE(main.rdDensity1[1].Selected());
  app.frmWing.tbRibDensity.SetText("7");
  main.rdDensity1[5].Press();
  EXPECT_EQ(app.frmWing.tbRibDensity.Text(), "Spruce");
  main.rdDensity1[0].Select();  // the keyboard only moves the selection
  EXPECT_EQ(app.frmFus.tbFusDensity.Text(), "Spruce");
  EXPECT_FALSE(app.DataModified);
}

}  // namespace
}  // namespace tolvane
