#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tolvane {

struct AircraftModel;
struct CalcState;

// A component line that cannot be right: the list as a builder names it, the line (from 0), the
// field's caption from its line kind's table, and why, in words.
struct LineMark {
  std::string list;
  int line;
  std::string field;
  std::string reason;
};

// Every line of the seven component lists that cannot be right, list by list and line by line: a
// line that weighs less than nothing (as the last recalculation worked it out), a density that is
// neither a number nor a material name, a number field that is not a plain number, a rib whose
// front is behind its back.
std::vector<LineMark> FindLineMarks(const AircraftModel& model, const CalcState& calc);

// "Fuselage sheets, line 2, Sheet Front: the front ..." (lines counted from 1).
std::string MarkText(const LineMark& mark);

// "3 lines need a look", "1 line needs a look", or empty when no line does.
std::string MarkedLinesText(std::size_t lines);

// Finds the marks and shows them: their count in the main window's lbMarks, and each list's marked
// lines with their reasons. Run after each recalculation, whose memory of the lists' walks it
// shares.
void ShowLineMarks(AircraftModel& model, CalcState& calc);

}  // namespace tolvane
