#pragma once

#include "gui/window_binding.h"

class QBoxLayout;
class QGroupBox;

namespace tolvane {

struct FlyingSurface;
struct FrmTolvaneMain;

// The wing or the tail editor: the dimension row and the covering display at the top, the
// outboard panels with the surface's half span and area, the spar section, the rib section with
// its two-line heading, the surface's weight and Hide Form.
class SurfaceEditor : public ToolWindow {
  Q_OBJECT
public:
  SurfaceEditor(FlyingSurface& surface, FrmTolvaneMain& main, QWidget* parent = nullptr);

private:
  QLayout* CreateTopRow(FlyingSurface& surface, FrmTolvaneMain& main);
  QGroupBox* CreatePanelGroup(FlyingSurface& surface, FrmTolvaneMain& main);
  void CreateSparSection(FlyingSurface& surface, FrmTolvaneMain& main, QBoxLayout* layout);
  void CreateRibSection(FlyingSurface& surface, FrmTolvaneMain& main, QBoxLayout* layout);
};

}  // namespace tolvane
