#pragma once

namespace tolvane {

// The running totals of one recalculation, and the CG it found last.
struct CalcState {
  double TotalWeight = 0.0;
  double TotalMoment = 0.0;
  double AircraftCG = 0.0;
};

}  // namespace tolvane
