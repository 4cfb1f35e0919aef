#pragma once

#include "calc/calc_state.h"

namespace tolvane {

class ComponentList;
struct ErrorReporter;

// Rewrites the contribution columns of every line of a list: its first baseLength characters
// (a shorter line filled out with blanks), a blank, then its weight, its share of the total weight in
// percent and its CG move, 7 characters each. Called only when the total weight is not zero,
// after the aircraft's CG has been set; results holds one entry per line of the list. True when
// every line kept its first baseLength characters as they were: no line was filled out and
// nothing failed.
bool WriteContributions(const CalcState& calc, const ErrorReporter& reporter, ComponentList& list, int baseLength,
                        const LineResults& results);

}  // namespace tolvane
