#pragma once

#include "gui/window_binding.h"

namespace tolvane {

struct FrmFus;
struct FrmTolvaneMain;

// The fuselage editor: the reference position, then the sheet section over the former section,
// each with its title, heading, entry row, list and buttons; the fuselage weight and Hide Form.
class FuselageEditor : public ToolWindow {
  Q_OBJECT
public:
  FuselageEditor(FrmFus& editor, FrmTolvaneMain& main, QWidget* parent = nullptr);
};

}  // namespace tolvane
