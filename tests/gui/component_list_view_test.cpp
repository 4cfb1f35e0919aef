#include "gui/component_list_view.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "gui/file_dialog.h"
#include "gui/hardware_editor.h"
#include "windows_fixture.h"

namespace tolvane {
namespace {

class ListViewTest : public WindowsTest {
protected:
  void SetUp() override {
    app.model.frmDefineHW.frm.Show();
    view = Find<ComponentListView>(windows.Hardware(), "lstHWList");
    for (int i = 0; i < kLines; ++i) list.AddItem("line " + std::to_string(i));
    ProcessEvents();
  }

  QString ShownLine(int row) const { return view->model()->index(row, 0).data().toString(); }
  int SelectedRow() const {
    const auto rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
  }
  void ClickRow(int row) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
  }

  static constexpr int kLines = 50;
  ComponentList& list = app.model.frmDefineHW.lstHWList;
  ComponentListView* view = nullptr;
};

// The view follows inserts, removals and rewrites row by row; it is reset only when the core
// clears the list.
TEST_F(ListViewTest, FollowsChangesWithoutRebuilding) {
  QSignalSpy resets(view->model(), &QAbstractItemModel::modelReset);
  QSignalSpy inserts(view->model(), &QAbstractItemModel::rowsInserted);
  QSignalSpy changes(view->model(), &QAbstractItemModel::dataChanged);
  list.AddItem("first", 0);
  list.RemoveItem(10);
  list.RewriteLines(0, kLines - 1, [](int, std::string& line) { line += " 1.00"; });
  EXPECT_EQ(view->model()->rowCount(), kLines);
  EXPECT_EQ(ShownLine(0), "first 1.00");
  EXPECT_EQ(ShownLine(kLines - 1), "line 49 1.00");
  EXPECT_EQ(inserts.count(), 1);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(resets.count(), 0);
  list.Clear();
  EXPECT_EQ(view->model()->rowCount(), 0);
  EXPECT_EQ(resets.count(), 1);
}

TEST_F(ListViewTest, SelectionFollowsTheCoreBothWays) {
  list.SetListIndex(3);
  EXPECT_EQ(SelectedRow(), 3);
  list.AddItem("in front", 0);
  EXPECT_EQ(SelectedRow(), 4);
  list.RemoveItem(4);
  EXPECT_EQ(SelectedRow(), -1);

  int clicks = 0;
  list.onClick = [&clicks] { ++clicks; };
  ClickRow(2);
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(clicks, 1);
  QTest::keyClick(view, Qt::Key_Down);
  EXPECT_EQ(list.ListIndex(), 3);
  EXPECT_EQ(clicks, 2);
}

// The core's selection does not scroll the list; the core's top index does, and the user's
// scrolling sets it.
TEST_F(ListViewTest, TopIndexFollowsTheCoreBothWays) {
  list.SetTopIndex(20);
  ProcessEvents();
  EXPECT_EQ(view->indexAt(QPoint(2, 2)).row(), 20);
  list.SetListIndex(kLines - 1);
  ProcessEvents();
  EXPECT_EQ(view->indexAt(QPoint(2, 2)).row(), 20);
  view->verticalScrollBar()->setValue(7);
  EXPECT_EQ(list.TopIndex(), 7);
}

// A directory line is opened by a double click; a single click only selects it.
TEST_F(WindowsTest, DirectoryListOpensOnDoubleClick) {
  app.model.frmSaveAs.frm.Show();
  ComponentList& dirs = app.model.frmSaveAs.dlbDir;
  dirs.Clear();  // the working directory's lines from start-up
  for (const char* line : {"/", "home", "work"}) dirs.AddItem(line);
  std::string opened;
  dirs.onClick = [&] { opened = dirs.Text(); };
  auto* view = Find<ComponentListView>(windows.SaveAs(), "dlbDir");
  ProcessEvents();
  const QPoint second = view->visualRect(view->model()->index(1, 0)).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
  ProcessEvents();
  EXPECT_EQ(dirs.ListIndex(), 1);
  EXPECT_EQ(opened, "");
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, second);
  ProcessEvents();
  EXPECT_EQ(opened, "home");
}

}  // namespace
}  // namespace tolvane
