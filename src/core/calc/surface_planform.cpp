#include "calc/surface_planform.h"

#include "model/line_formats.h"
#include "model/numbers.h"
#include "model/windows.h"

namespace tolvane {

SurfacePlanform ReadPlanform(const FlyingSurface& s) {
  SurfacePlanform planform{ParseNumber(s.tbRef.Text()), ParseNumber(s.tbLen.Text()), ParseNumber(s.tbRootWd.Text()),
                           ParseNumber(s.tbTipFr.Text()), ParseNumber(s.tbTipWd.Text())};
  for (int i = 0; i < s.lstPanels.ListCount(); ++i) {
    const PanelFields f = ReadPanelBuffer(s.lstPanels.Line(i));
    planform.outboard.push_back({ParseNumber(f[kPanelSpan]), ParseNumber(f[kPanelTipWd]), ParseNumber(f[kPanelTipFr]),
                                 ParseNumber(f[kPanelDihedral])});
  }
  return planform;
}

}  // namespace tolvane
