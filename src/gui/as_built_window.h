#pragma once

#include "gui/window_binding.h"

namespace tolvane {

class App;

// The as-built window: the groups and lines with their estimated and weighed weights, the entries
// that weigh the selected one, the supports on the scales with their result, and the loading cases
// with each case's figures.
class AsBuiltWindow : public ToolWindow {
  Q_OBJECT
public:
  explicit AsBuiltWindow(App& app, QWidget* parent = nullptr);

private:
  QLayout* CreateWeighing();
  QWidget* CreateScale();
  QWidget* CreateCases();

  App& app_;
};

}  // namespace tolvane
