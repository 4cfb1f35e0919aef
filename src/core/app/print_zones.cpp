#include "app/print_zones.h"

namespace tolvane {

std::string LayOutPrintZones(const std::vector<std::string>& items) {
  std::string line;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) line.resize((line.size() / kPrintZoneWidth + 1) * kPrintZoneWidth, ' ');
    line += items[i];
  }
  return line;
}

}  // namespace tolvane
