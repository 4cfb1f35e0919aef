#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "gui/file_dialog.h"
#include "gui/fuselage_editor.h"
#include "gui/hardware_editor.h"
#include "gui/main_window.h"
#include "gui/surface_editor.h"
#include "windows_fixture.h"

namespace tolvane {
namespace {

TEST_F(WindowsTest, TypingGoesIntoTheCoreOnceAKey) {
  auto* title = Find<QLineEdit>(windows.Main(), "tbTitle");
  int changes = 0;
  app.model.frmTolvaneMain.tbTitle.onChange = [&changes] { ++changes; };
  title->selectAll();
  QTest::keyClicks(title, "Ka 8");
  EXPECT_EQ(app.model.frmTolvaneMain.tbTitle.Text(), "Ka 8");
  EXPECT_EQ(changes, 4);
}

TEST_F(WindowsTest, CoreTextShowsInTheBoxWithTheCursorKept) {
  app.model.frmDefineHW.frm.Show();
  auto* name = Find<QLineEdit>(windows.Hardware(), "tbHWName");
  QApplication::setActiveWindow(&windows.Hardware());
  name->setFocus();
  QTest::keyClicks(name, "Servo");
  name->setCursorPosition(2);
  app.model.frmDefineHW.tbHWName.SetText("Servos");
  EXPECT_EQ(name->text(), "Servos");
  EXPECT_EQ(name->cursorPosition(), 2);
}

// The limit holds for typing only: a longer text from the program is shown whole, and typing into
// it is refused.
TEST_F(WindowsTest, ProgramTextLongerThanTheLimitIsShownWhole) {
  auto* count = Find<QLineEdit>(windows.Hardware(), "tbHWNum");
  app.model.frmDefineHW.tbHWNum.SetText("1234567");
  EXPECT_EQ(count->text(), "1234567");
  QTest::keyClicks(count, "8");
  EXPECT_EQ(app.model.frmDefineHW.tbHWNum.Text(), "1234567");
}

TEST_F(WindowsTest, FocusAndEnterReachTheCore) {
  app.model.frmSaveAs.frm.Show();
  int focus = 0;
  int enter = 0;
  app.model.frmSaveAs.tbFileName.onFocus = [&focus] { ++focus; };
  app.model.frmSaveAs.tbFileName.onEnter = [&enter] { ++enter; };
  auto* name = Find<QLineEdit>(windows.SaveAs(), "tbFileName");
  QApplication::setActiveWindow(&windows.SaveAs());
  name->setFocus();
  ProcessEvents();
  QTest::keyClick(name, Qt::Key_Return);
  EXPECT_GE(focus, 1);
  EXPECT_EQ(enter, 1);
}

TEST_F(WindowsTest, LabelsFollowTheirCaptionsAndForwardClicks) {
  app.model.frmWing.frm.Show();
  int clicks = 0;
  app.model.frmWing.lbTipWd.onClick = [&clicks] { ++clicks; };
  auto* tipWd = Find<QLabel>(windows.Wing(), "lbTipWd");
  QTest::mouseClick(tipWd, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  app.model.frmTolvaneMain.lbTotalWeight.SetCaption("12.34 oz");
  EXPECT_EQ(Find<QLabel>(windows.Main(), "lbTotalWeight")->text(), "12.34 oz");
}

TEST_F(WindowsTest, ButtonsAndMenuItemsClickTheCore) {
  int define = 0;
  int print = 0;
  app.model.frmTolvaneMain.cmdDefineWing.onClick = [&define] { ++define; };
  app.model.frmTolvaneMain.mnuPrint.onClick = [&print] { ++print; };
  QTest::mouseClick(Find<QPushButton>(windows.Main(), "cmdDefineWing"), Qt::LeftButton);
  Find<QAction>(windows.Main(), "mnuPrint")->trigger();
  EXPECT_EQ(define, 1);
  EXPECT_EQ(print, 1);
  app.model.frmSaveAs.cmdOK.SetCaption("Load");
  EXPECT_EQ(Find<QPushButton>(windows.SaveAs(), "cmdOK")->text(), "Load");
}

// A mouse press runs the option's press handler and selects it, also when already selected; the
// keyboard selects without the press handler.
TEST_F(WindowsTest, OptionsTellMousePressFromKeyboardSelection) {
  auto& options = app.model.frmTolvaneMain.rdDensity1;
  int presses = 0;
  int selections = 0;
  options[0].onMouseDown = [&presses] { ++presses; };
  options[0].onSelect = [&selections] { ++selections; };
  auto* first = Find<QRadioButton>(windows.Main(), "rdDensity1(0)");
  auto* second = Find<QRadioButton>(windows.Main(), "rdDensity1(1)");
  QTest::mouseClick(first, Qt::LeftButton);
  QTest::mouseClick(first, Qt::RightButton);
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(selections, 1);
  EXPECT_TRUE(first->isChecked());
  EXPECT_FALSE(second->isChecked());

  options[2].onMouseDown = [&presses] { ++presses; };
  auto* third = Find<QRadioButton>(windows.Main(), "rdDensity1(2)");
  third->setFocus();
  QTest::keyClick(third, Qt::Key_Space);
  EXPECT_TRUE(options[2].Selected());
  EXPECT_FALSE(first->isChecked());
  EXPECT_EQ(presses, 2);
}

TEST_F(WindowsTest, CheckBoxHasThreeValuesAndTheUserTwo) {
  auto* covered = Find<QCheckBox>(windows.Fuselage(), "chCovered");
  covered->click();
  EXPECT_EQ(app.model.frmFus.chCovered.Value(), 1);
  covered->click();
  EXPECT_EQ(app.model.frmFus.chCovered.Value(), 0);
  app.model.frmFus.chCovered.SetValue(2);
  EXPECT_EQ(covered->checkState(), Qt::PartiallyChecked);
  covered->click();
  EXPECT_EQ(app.model.frmFus.chCovered.Value(), 0);
  EXPECT_EQ(covered->checkState(), Qt::Unchecked);
}

// Windows other than the main one are shown and hidden by the core; their frame's close hides them.
TEST_F(WindowsTest, ToolWindowsFollowTheCoreAndHideOnClose) {
  app.model.frmFus.frm.Show();
  EXPECT_TRUE(windows.Fuselage().isVisible());
  app.model.frmFus.lstFusList.AddItem("sheet");
  windows.Fuselage().close();
  EXPECT_FALSE(app.model.frmFus.frm.Visible());
  EXPECT_FALSE(windows.Fuselage().isVisible());
  app.model.frmFus.frm.Show();
  EXPECT_TRUE(windows.Fuselage().isVisible());
  EXPECT_EQ(app.model.frmFus.lstFusList.ListCount(), 1);
}

// The main window is on the screen from start-up on, with nothing but the core having shown it.
TEST_F(WindowsTest, MainWindowIsShownFromStartUp) {
  EXPECT_TRUE(app.model.frmTolvaneMain.frm.Visible());
  EXPECT_TRUE(windows.Main().isVisible());
  EXPECT_EQ(ShownTitle(windows.Main()), "Tolvane Calculator");
  ASSERT_NE(windows.Main().centralWidget(), nullptr);
  EXPECT_TRUE(windows.Main().centralWidget()->isVisible());
}

// Closing the main window through its frame is the Exit command; the window stays when the
// command does not end the program.
TEST_F(WindowsTest, ClosingTheMainWindowRunsExit) {
  int exits = 0;
  app.model.frmTolvaneMain.cmdExit.onClick = [&exits] { ++exits; };
  windows.Main().close();
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(windows.Main().isVisible());
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// Typing into a dimension of the wing recalculates at each key, and the results show at once.
TEST_F(WindowsTest, TypingInARecalculatingFieldUpdatesTheResults) {
  auto* rootWd = Find<QLineEdit>(windows.Wing(), "tbRootWd");
  auto* area = Find<QLabel>(windows.Main(), "lbWingArea");
  rootWd->selectAll();
  QTest::keyClicks(rootWd, "5");
  const QString afterFirstKey = area->text();
  EXPECT_NE(afterFirstKey, "0");
  QTest::keyClicks(rootWd, "0");
  EXPECT_NE(area->text(), afterFirstKey);
  EXPECT_EQ(area->text().toStdString(), app.model.frmTolvaneMain.lbWingArea.Caption());
  EXPECT_EQ(Find<QLabel>(windows.Wing(), "lbWingWt")->text().toStdString(), app.model.frmWing.lbSurfaceWt.Caption());
}

// The editors' buttons reach the core: Add puts a line into the list view.
TEST_F(WindowsTest, AddPutsALineIntoTheListView) {
  app.model.frmDefineHW.frm.Show();
  QTest::keyClicks(Find<QLineEdit>(windows.Hardware(), "tbHWName"), "Servo");
  auto* weight = Find<QLineEdit>(windows.Hardware(), "tbHWWeight");
  weight->selectAll();
  QTest::keyClicks(weight, "0.8");
  QTest::mouseClick(Find<QPushButton>(windows.Hardware(), "cmdHWAdd"), Qt::LeftButton);
  auto* list = Find<QListView>(windows.Hardware(), "lstHWList");
  ASSERT_EQ(list->model()->rowCount(), 1);
  EXPECT_TRUE(list->model()->index(0, 0).data().toString().startsWith("Servo"));
  EXPECT_NE(Find<QLabel>(windows.Hardware(), "lbHWWt")->text(), "0");
}

}  // namespace
}  // namespace tolvane
