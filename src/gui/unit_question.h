#pragma once

#include <functional>

class QWidget;

namespace tolvane {

struct AircraftModel;

// What the user wants when choosing the other units for a model that has parts: its numbers
// converted, the same numbers read in the other units, or nothing.
enum class UnitChoice { Convert, ReadOnly, Cancel };

// The question, asked of the user in a box over `parent`; tests give their own answer.
using UnitQuestion = std::function<UnitChoice(bool toMetric)>;
UnitChoice AskUnitChoice(QWidget* parent, bool toMetric);

// True when any list of the model holds a line.
bool ModelHasParts(const AircraftModel& model);

}  // namespace tolvane
