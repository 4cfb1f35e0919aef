#pragma once

#include "gui/window_binding.h"

namespace tolvane {

struct FrmDefineHW;

// The hardware editor: the entry row over the hardware list, the list buttons, the hardware
// weight and Hide Form.
class HardwareEditor : public ToolWindow {
  Q_OBJECT
public:
  explicit HardwareEditor(FrmDefineHW& editor, QWidget* parent = nullptr);
};

}  // namespace tolvane
