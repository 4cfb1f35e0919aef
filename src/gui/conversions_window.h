#pragma once

#include "gui/window_binding.h"

namespace tolvane {

struct FrmConversions;

// The conversions window: four rows of a heading over a left and a right box, Hide Form, and the
// density calculator along the bottom.
class ConversionsWindow : public ToolWindow {
  Q_OBJECT
public:
  explicit ConversionsWindow(FrmConversions& tool, QWidget* parent = nullptr);
};

}  // namespace tolvane
