#include "calc/recalculation.h"

#include "app/app.h"

namespace tolvane {

void DoCalcs(App& app) { app.DataModified = true; }

void WireCalcTriggers(App&) {}

}  // namespace tolvane
