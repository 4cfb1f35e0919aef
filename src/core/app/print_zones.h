#pragma once

#include <string>
#include <vector>

namespace tolvane {

inline constexpr int kPrintZoneWidth = 14;

// A printed line of items: between two items the print position moves to the next 14-column
// zone (the smallest multiple of 14 greater than the current column), filling with blanks.
std::string LayOutPrintZones(const std::vector<std::string>& items);

}  // namespace tolvane
