#pragma once

#include "calc/planform.h"

namespace tolvane {

struct FlyingSurface;

// The planform as the surface's five dimension fields and its panel lines give it, every number
// read leniently.
SurfacePlanform ReadPlanform(const FlyingSurface& surface);

}  // namespace tolvane
