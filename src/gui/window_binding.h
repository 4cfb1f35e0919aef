#pragma once

#include <QWidget>

#include "model/controls.h"

namespace tolvane {

// Shows, raises and hides a top-level widget as its window control says, and keeps its caption.
void BindWindow(QWidget* widget, Window& window);

// A window other than the main one: created once, shown and hidden, never destroyed while the
// program runs. Closing it through its frame hides it, as its own hide button does.
class ToolWindow : public QWidget {
  Q_OBJECT
public:
  explicit ToolWindow(Window& window, QWidget* parent = nullptr);

protected:
  void closeEvent(QCloseEvent* event) override;

private:
  Window& window_;
};

}  // namespace tolvane
