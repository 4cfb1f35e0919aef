#pragma once

#include "calc/calc_state.h"

namespace tolvane {

class App;
struct FlyingSurface;

// Every line of a surface's rib list: one rib, or a run of ribs whose outline changes evenly
// from the inner rib to the outer rib.
void CalcSurfaceRibs(App& app, FlyingSurface& surface, LineResults& ribs, double& surfaceSum);

}  // namespace tolvane
