#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QWidget>
#include <stdexcept>
#include <string>

#include "app/app.h"
#include "gui/program_windows.h"
#include "support/app_fixture.h"

namespace tolvane {

// Every window of the program over an App with a scripted host, shown offscreen where a test
// needs a window on the screen.
class WindowsTest : public AppTest {
protected:
  // Each test starts without stored window places.
  struct FreshSettings {
    FreshSettings() { QSettings().clear(); }
  } freshSettings;
  ProgramWindows windows{app};

  // The widget of a window by the name of its control. A missing one ends the test as failed,
  // with the widget's name, instead of handing it a null pointer that would crash the test
  // program and every test after it.
  template <typename Widget>
  static Widget* Find(QWidget& window, const QString& name) {
    auto* widget = window.findChild<Widget*>(name);
    if (widget == nullptr)
      throw std::runtime_error("no " + std::string(Widget::staticMetaObject.className()) + " named " +
                               name.toStdString() + " in the window \"" + window.windowTitle().toStdString() + "\"");
    return widget;
  }

  static void ProcessEvents() { QApplication::processEvents(); }

  // The title as the window shows it, with the modified mark where Qt puts it.
  static QString ShownTitle(const QWidget& window) {
    QString title = window.windowTitle();
    return title.replace(QLatin1String("[*]"), window.isWindowModified() ? QLatin1String("*") : QString());
  }
};

}  // namespace tolvane
