#pragma once

namespace tolvane {

struct AircraftModel;
struct CalcState;
struct ErrorReporter;

// Recomputes the whole aircraft from the model and writes every result text and contribution
// column; the model counts as modified from then on.
void RecalculateModel(AircraftModel& model, CalcState& calc, const ErrorReporter& reporter);

}  // namespace tolvane
