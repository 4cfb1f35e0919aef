#include "app/conversions.h"

#include "app/app.h"

namespace tolvane {

void CalcSampleDensity(App&) {}
void WireConversions(App&) {}

}  // namespace tolvane
