#include "gui/main_window.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "gui/qt_host.h"
#include "gui/qt_printer.h"

namespace tolvane {
namespace {

TEST(MainWindow, OpensWithTheProgramCaption) {
  QtHost host;
  QtPrinter printer;
  App app(host, printer);
  MainWindow window(app);
  EXPECT_EQ(window.windowTitle().toStdString(), "Tolvane Calculator");
}

}  // namespace
}  // namespace tolvane
