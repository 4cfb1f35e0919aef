#include "model/unit_switch.h"

#include "app/app.h"

namespace tolvane {

void SwitchToMetric(App&) {}
void SwitchToImperial(App&) {}
void WireUnitSwitch(App&) {}

}  // namespace tolvane
