#pragma once

namespace tolvane {

class App;

// The sample density of the conversions window, in the units in force.
void CalcSampleDensity(App& app);

// The conversions window's boxes and its Hide Form button.
void WireConversions(App& app);

}  // namespace tolvane
