#include "gui/window_binding.h"

#include <QCloseEvent>

#include "gui/bindings.h"

namespace tolvane {

void BindWindow(QWidget* widget, Window& window) {
  const auto show = [widget, &window] {
    widget->setWindowTitle(ToQt(window.Caption()));
    if (!window.Visible()) {
      widget->hide();
      return;
    }
    // Showing a window that is already visible brings it to the front.
    widget->show();
    widget->raise();
    widget->activateWindow();
  };
  widget->setWindowTitle(ToQt(window.Caption()));
  if (window.Visible()) show();
  SubscribeWhileAlive(widget, window, show);
}

ToolWindow::ToolWindow(Window& window, QWidget* parent) : QWidget(parent, Qt::Window), window_(window) {
  BindWindow(this, window_);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (window_.Visible())
    window_.Hide();
  else
    hide();
}

}  // namespace tolvane
