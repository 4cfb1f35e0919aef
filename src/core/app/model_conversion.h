#pragma once

#include <string>
#include <string_view>

namespace tolvane {

class App;

// A converted number as written: its text, and whether converting it back gives the number as it
// was typed.
struct FittedNumber {
  std::string text;
  bool exact;
};

// The change of a number into the other unit system: multiplied by the factor on the way to
// metric units, divided on the way back.
struct UnitChange {
  double factor;
  bool toMetric;
  double There(double value) const;
  double Back(double value) const;
};

// The text for the number typed as `typed` in the other unit system: the shortest, in at most
// `width` characters (0: no limit), whose number converted back lies within half a unit of the
// typed number's last decimal and within a thousandth of it (45 g is 1.587 oz, and
// 1.587 oz is 45 g again). When none fits, the closest text that does, marked as not exact.
FittedNumber FitConverted(std::string_view typed, const UnitChange& change, int width);

// Asks, then converts every length, position, weight, density and covering of the model into
// the other unit system, and switches the units: one step of the history. Numbers that cannot
// be written in their columns so that they convert back as typed are listed in one message at
// the end.
void ConvertModelUnits(App& app);
// The same without asking, for a caller that has asked already.
void ConvertModel(App& app);

// Tools > Convert Model to Metric (or to Imperial, following the units in force).
void WireModelConversion(App& app);

}  // namespace tolvane
