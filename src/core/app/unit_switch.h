#pragma once

namespace tolvane {

class App;

// Switches the whole model to metric or Imperial units: factors, unit captions, the ten
// converted values, the conversions window's density, and a recalculation.
void SwitchToMetric(App& app);
void SwitchToImperial(App& app);

// Sets the factors, the unit captions and the conversions window's density for the unit option
// that is selected, converting nothing: undo puts the option and every value back itself.
void ShowUnitsInForce(App& app);

// Selecting rdMetric or rdImperial runs the switch (selecting the system in force runs nothing).
void WireUnitSwitch(App& app);

}  // namespace tolvane
