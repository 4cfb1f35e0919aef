#pragma once

#include <QWidget>
#include <functional>

#include "model/controls.h"

namespace tolvane {

// Shows, raises and hides a top-level widget as its window control says, and keeps its title: the
// window's caption, or what `title` makes of it. A window comes back where the user left it, and
// showing a minimised window brings it back.
void BindWindow(QWidget* widget, Window& window, std::function<QString()> title = {});

// A window other than the main one: created once, shown and hidden, never destroyed while the
// program runs. Closing it through its frame hides it, as its own hide button does. With the main
// window as its parent it is a tool window of it: it stays above it and has no taskbar entry.
class ToolWindow : public QWidget {
  Q_OBJECT
public:
  explicit ToolWindow(Window& window, QWidget* parent = nullptr);

  // A window with a scrolling body asks for the room its body needs.
  QSize sizeHint() const override;

protected:
  // The inside of a window that may be larger than a small screen: it scrolls within the window
  // instead of pushing the window's buttons off the screen. A window lays itself out on it; the
  // window's message bar stands below it.
  QWidget* ScrollingBody();

  void closeEvent(QCloseEvent* event) override;

private:
  Window& window_;
  QWidget* body_ = nullptr;
};

}  // namespace tolvane
