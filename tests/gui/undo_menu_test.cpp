#include <QAction>
#include <QLineEdit>
#include <QTest>

#include "gui/fuselage_editor.h"
#include "gui/main_window.h"
#include "windows_fixture.h"

namespace tolvane {
namespace {

QAction* MenuItem(QWidget& window, const char* name) {
  auto* action = window.findChild<QAction*>(QString::fromLatin1(name));
  EXPECT_NE(action, nullptr) << "no menu item " << name;
  return action;
}

TEST_F(WindowsTest, EditMenuNamesTheStepAndIsGreyedWithoutOne) {
  QAction* undo = MenuItem(windows.Main(), "mnuUndo");
  QAction* redo = MenuItem(windows.Main(), "mnuRedo");
  EXPECT_EQ(undo->text(), "&Undo");
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_EQ(undo->shortcut(), QKeySequence(QKeySequence::Undo));
  EXPECT_EQ(redo->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));

  app.model.frmDefineHW.cmdHWAdd.Click();
  EXPECT_EQ(undo->text(), "&Undo Add Hardware");
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  undo->trigger();
  EXPECT_EQ(app.model.frmDefineHW.lstHWList.ListCount(), 0);
  EXPECT_EQ(redo->text(), "&Redo Add Hardware");
  EXPECT_TRUE(redo->isEnabled());
  EXPECT_FALSE(undo->isEnabled());
}

TEST_F(WindowsTest, ConvertItemFollowsTheUnitsInForce) {
  QAction* convert = MenuItem(windows.Main(), "mnuConvertUnits");
  EXPECT_EQ(convert->text(), "Convert &Model to Metric");
  app.model.frmTolvaneMain.rdMetric.Press();
  EXPECT_EQ(convert->text(), "Convert &Model to Imperial");
}

// Ctrl+Z in a box undoes the box's own typing while it has some; in a box without, it undoes the
// last step of the model, also in an editor window.
TEST_F(WindowsTest, CtrlZInABoxUndoesItsOwnEditsFirst) {
  windows.Main().show();
  windows.Fuselage().show();
  QApplication::setActiveWindow(&windows.Fuselage());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&windows.Fuselage()));

  auto* name = Find<QLineEdit>(windows.Fuselage(), "tbFusName");
  name->setFocus();
  QTest::keyClicks(name, "Spar");
  ASSERT_EQ(app.model.frmFus.tbFusName.Text(), "Spar");
  QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(app.model.frmFus.tbFusName.Text(), "");

  app.model.frmFus.tbRefPos.SetText("12");

  auto* refPos = Find<QLineEdit>(windows.Fuselage(), "tbRefPos");
  refPos->setFocus();
  QTest::keyClick(refPos, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(app.model.frmFus.tbRefPos.Text(), "0");
  EXPECT_EQ(refPos->text(), "0");
}

}  // namespace
}  // namespace tolvane
