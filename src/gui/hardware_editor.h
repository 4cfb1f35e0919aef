#pragma once

#include "gui/window_binding.h"

namespace tolvane {

struct FrmDefineHW;
struct FrmTolvaneMain;

// The hardware editor: the entry row over the hardware list, the list buttons, the hardware
// weight and Hide Form.
class HardwareEditor : public ToolWindow {
  Q_OBJECT
public:
  HardwareEditor(FrmDefineHW& editor, FrmTolvaneMain& main, QWidget* parent = nullptr);
};

}  // namespace tolvane
