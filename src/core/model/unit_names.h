#pragma once

#include <string>
#include <string_view>

#include "model/line_formats.h"

namespace tolvane {

// The units a builder reads a number in, Imperial and metric; empty for a count or a name.
struct UnitNames {
  std::string_view imperial;
  std::string_view metric;
};
UnitNames NamesOf(Quantity quantity);

// Writes `unit` at the right of the column [start, start + width) of `row` (columns from 1),
// filling the row out with blanks as far as it needs.
void PutUnit(std::string& row, int start, int width, std::string_view unit);

// The line under a list's heading that names the unit of each of a line kind's fields, each unit
// at the right of its field's column, where the numbers end.
template <typename Editor, std::size_t N>
std::string FieldUnitRow(const LineKind<Editor, N>& kind, bool imperial) {
  std::string row;
  for (const LineField<Editor>& field : kind.fields) {
    const UnitNames names = NamesOf(field.quantity);
    PutUnit(row, field.column.start, field.column.width, imperial ? names.imperial : names.metric);
  }
  return row;
}

// The row with the units of the worked-out columns (weight, share of the weight, CG move) added
// behind a line's base length.
std::string WithContributionUnits(std::string row, int baseLength, bool imperial);

}  // namespace tolvane
