#include "model/unit_names.h"

#include <algorithm>
#include <array>

namespace tolvane {

UnitNames NamesOf(Quantity quantity) {
  switch (quantity) {
    case Quantity::Length:
    case Quantity::Position: return {"in", "cm"};
    case Quantity::Weight: return {"oz", "g"};
    case Quantity::Density: return {"lb/cuft", "kg/cum"};
    case Quantity::Angle: return {"deg", "deg"};
    case Quantity::Text:
    case Quantity::Count: break;
  }
  return {};
}

void PutUnit(std::string& row, int start, int width, std::string_view unit) {
  if (unit.empty()) return;
  const auto end = static_cast<std::size_t>(start - 1 + width);
  if (row.size() < end) row.resize(end, ' ');
  const std::size_t length = std::min(unit.size(), static_cast<std::size_t>(width));
  row.replace(end - length, length, unit.substr(0, length));
}

std::string WithContributionUnits(std::string row, int baseLength, bool imperial) {
  const std::array<UnitNames, kContributionColumns> units{NamesOf(Quantity::Weight), UnitNames{"%", "%"},
                                                          NamesOf(Quantity::Length)};
  for (int i = 0; i < kContributionColumns; ++i) {
    const UnitNames names = units[static_cast<std::size_t>(i)];
    PutUnit(row, ContributionStart(baseLength, i), kContributionWidth, imperial ? names.imperial : names.metric);
  }
  return row;
}

}  // namespace tolvane
