#include <gtest/gtest.h>

#include "support/app_fixture.h"

namespace tolvane {
namespace {

using MainWindowHandlers = AppTest;

TEST_F(MainWindowHandlers, DefineButtonsAndMenusShowTheirWindows) {
  FrmTolvaneMain& main = app.model.frmTolvaneMain;
  for (auto [button, window] : {std::pair{&main.cmdDefineHW, &app.model.frmDefineHW.frm},
                                {&main.cmdDefineFusalage, &app.model.frmFus.frm},
                                {&main.cmdDefineWing, &app.model.frmWing.frm},
                                {&main.cmdDefineTail, &app.model.frmTail.frm},
                                {&main.mnuConversions, &app.model.frmConversions.frm},
                                {&main.mnuAbout, &app.model.frmAbout.frm}}) {
    EXPECT_FALSE(window->Visible());
    button->Click();
    button->Click();
    EXPECT_TRUE(window->Visible());
  }
  app.model.frmAbout.cmdClose.Click();
  EXPECT_FALSE(app.model.frmAbout.frm.Visible());
}

TEST_F(MainWindowHandlers, PressingAMaterialFillsTheEditorDensitiesAlsoWhenAlreadySelected) {
  FrmTolvaneMain& main = app.model.frmTolvaneMain;
  main.rdDensity1[5].Press();
  EXPECT_EQ(app.model.frmWing.tbRibDensity.Text(), "Spruce");
  EXPECT_TRUE(main.rdDensity1[5].Selected());
  EXPECT_FALSE(main.rdDensity1[1].Selected());
  app.model.frmWing.tbRibDensity.SetText("7");
  main.rdDensity1[5].Press();
  EXPECT_EQ(app.model.frmWing.tbRibDensity.Text(), "Spruce");
  main.rdDensity1[0].Select();  // the keyboard only moves the selection
  EXPECT_EQ(app.model.frmFus.tbFusDensity.Text(), "Spruce");
  EXPECT_FALSE(app.model.DataModified);
}

}  // namespace
}  // namespace tolvane
