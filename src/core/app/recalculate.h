#pragma once

namespace tolvane {

class App;

// Recomputes the whole aircraft from the model and writes every result text and contribution column.
void DoCalcs(App& app);

// After an undo or a load has put values back without their change handling (the unit switch's
// among them): shows the units in force, then DoCalcs.
void RecalculateRestored(App& app);

// Runs DoCalcs on every change of the recalculating fields and on a click of either "Tip Wd." label.
void WireCalcTriggers(App& app);

}  // namespace tolvane
