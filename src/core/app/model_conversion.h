#pragma once

#include <string>
#include <string_view>

namespace tolvane {

class App;

// A converted number as written back: its text, and whether it keeps the precision asked for.
struct FittedNumber {
  std::string text;
  bool precise;
};

// The fewest decimals that keep at least four significant digits (or the value exactly, when it
// needs fewer), in at most `width` characters (0: no limit). When that does not fit, the closest
// text that does, marked as not precise.
FittedNumber FitNumber(double value, int width);

// Asks, then converts every length, position, weight, density and covering of the model into
// the other unit system, and switches the units: one step of the history. Numbers that do not
// fit their columns with four significant digits are listed in one message at the end.
void ConvertModelUnits(App& app);
// The same without asking, for a caller that has asked already.
void ConvertModel(App& app);

// Tools > Convert Model to Metric (or to Imperial, following the units in force).
void WireModelConversion(App& app);

}  // namespace tolvane
