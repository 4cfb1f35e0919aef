#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <vector>

#include "app/app.h"
#include "gui/main_window.h"
#include "gui/program_windows.h"
#include "gui/qt_host.h"
#include "qtprint/qt_printer.h"

namespace tolvane {

// Every window over an App with the windows' own host and printer, working in a directory of its
// own. No box runs modally: each is noted and answered at once (OK, or Yes), and its check box is
// ticked where the test asks for that.
class QtHostWindowsTest : public ::testing::Test {
protected:
  struct SeenBox {
    QString title;
    QString text;
    bool offersSkip;
  };

  QtHost host;
  QtPrinter printer{&host};
  App app{host, printer};
  ProgramWindows windows{app};
  std::vector<SeenBox> boxes;
  bool tickSkip = false;

  void SetUp() override {
    ASSERT_TRUE(directory_.isValid());
    previous_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(directory_.path()));
    host.SetParentWindow(&windows.Main());
    host.SetBoxRunner([this](QMessageBox& box) {
      boxes.push_back({box.windowTitle(), box.text(), box.checkBox() != nullptr});
      if (box.checkBox() && tickSkip) box.checkBox()->setChecked(true);
      return box.standardButtons().testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
    });
  }

  void TearDown() override { QDir::setCurrent(previous_); }

  QString Path(const QString& name) const { return directory_.filePath(name); }
  QString StatusLine() { return windows.Main().statusBar()->currentMessage(); }

private:
  QTemporaryDir directory_;
  QString previous_;
};

}  // namespace tolvane
