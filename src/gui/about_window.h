#pragma once

#include "gui/window_binding.h"

namespace tolvane {

struct FrmAbout;

// The About window: the program's name, its version, a few words on it and Close.
class AboutWindow : public ToolWindow {
  Q_OBJECT
public:
  explicit AboutWindow(FrmAbout& about, QWidget* parent = nullptr);
};

}  // namespace tolvane
