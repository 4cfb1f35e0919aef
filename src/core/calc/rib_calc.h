#pragma once

#include "calc/calc_state.h"

namespace tolvane {

struct AircraftModel;
struct ErrorReporter;
struct FlyingSurface;

// Every line of a surface's rib list: one rib, or a run of ribs whose outline changes evenly
// from the inner rib to the outer rib.
void CalcSurfaceRibs(const AircraftModel& model, CalcState& calc, const ErrorReporter& reporter, FlyingSurface& surface,
                     LineResults& ribs, double& surfaceSum);

}  // namespace tolvane
