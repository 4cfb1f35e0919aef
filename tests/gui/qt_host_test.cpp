#include "gui/qt_host.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include "support/case_name.h"
#include "windows_fixture.h"

namespace tolvane {
namespace {

struct SeenBox {
  QString title;
  QString text;
  QStringList buttons;
};

// Answers the next modal box with the given button as soon as it is open, noting what it showed.
void AnswerNextBox(QMessageBox::StandardButton answer, SeenBox& seen) {
  QTimer::singleShot(0, [answer, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen.title = box->windowTitle();
    seen.text = box->text();
    for (QAbstractButton* button : box->buttons()) seen.buttons << button->text().remove(QLatin1Char('&'));
    box->button(answer)->click();
  });
}

struct BoxCase {
  const char* name;
  Buttons buttons;
  QMessageBox::StandardButton press;
  Answer answer;
  int buttonCount;
};

class QtHostBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(QtHostBox, ShowsTitleTextAndButtonsAndReturnsTheAnswer) {
  const BoxCase& c = GetParam();
  QtHost host;
  SeenBox seen;
  AnswerNextBox(c.press, seen);
  EXPECT_EQ(host.MessageBox("Exiting Tolvane", "Are You Sure You Want to Exit?", c.buttons), c.answer);
  EXPECT_EQ(seen.title, "Exiting Tolvane");
  EXPECT_EQ(seen.text, "Are You Sure You Want to Exit?");
  EXPECT_EQ(seen.buttons.size(), c.buttonCount);
}

INSTANTIATE_TEST_SUITE_P(Buttons, QtHostBox,
                         ::testing::Values(BoxCase{"OK", Buttons::OK, QMessageBox::Ok, Answer::OK, 1},
                                           BoxCase{"OKCancelCancel", Buttons::OKCancel, QMessageBox::Cancel,
                                                   Answer::Cancel, 2},
                                           BoxCase{"OKCancelOK", Buttons::OKCancel, QMessageBox::Ok, Answer::OK, 2},
                                           BoxCase{"YesNoNo", Buttons::YesNo, QMessageBox::No, Answer::No, 2}),
                         CaseName);

// Blanks at the ends of a message are the program's own and stay.
TEST(QtHost, KeepsTheTextAsGiven) {
  QtHost host;
  SeenBox seen;
  AnswerNextBox(QMessageBox::Ok, seen);
  host.MessageBox("Load New Data", " Disk full  .. Data Not Saved ", Buttons::OK);
  EXPECT_EQ(seen.text, " Disk full  .. Data Not Saved ");
}

// The recent files outlive the run in the user's settings, under the key they always had, names
// beyond ASCII included.
TEST(QtHost, KeepsTheRecentFilesInTheSettings) {
  const std::vector<std::string> files = {QFile::encodeName(QStringLiteral("/models/H\u00f6he.txt")).toStdString(),
                                          "/models/cub.txt"};
  QtHost().StoreRecentFiles(files);
  EXPECT_EQ(QtHost().StoredRecentFiles(), files);
  const QSettings settings(QStringLiteral("Tolvane"), QStringLiteral("Tolvane Calculator"));
  EXPECT_EQ(settings.value(QStringLiteral("recentFiles")).toStringList(),
            QStringList({QStringLiteral("/models/H\u00f6he.txt"), QStringLiteral("/models/cub.txt")}));
  QtHost().StoreRecentFiles({});
}

TEST(QtHost, BusyPointerIsNestedAndShowsNormalForABox) {
  QtHost host;
  host.SetBusy(true);
  host.SetBusy(true);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Qt::CursorShape duringBox = Qt::WaitCursor;
  QTimer::singleShot(0, [&duringBox] {
    duringBox = QApplication::overrideCursor()->shape();
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  host.MessageBox("Save", "text", Buttons::OK);
  EXPECT_EQ(duringBox, Qt::ArrowCursor);
  host.SetBusy(false);
  host.SetBusy(false);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace tolvane
