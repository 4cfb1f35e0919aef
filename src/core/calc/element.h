#pragma once

namespace tolvane {

// The weight of an element and its moment about the zero of the aircraft axis.
struct ElementResult {
  double weight = 0.0;
  double moment = 0.0;
};

}  // namespace tolvane
