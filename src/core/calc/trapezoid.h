#pragma once

#include <cmath>
#include <cstdint>

#include "calc/element.h"

namespace tolvane {

struct ErrorReporter;

// Two thirds divided in single precision, deliberately: the program has always placed the
// taper's centroid with this value (0.6666666865348816 once widened).
inline const double kTrapezoidTwoThirds = static_cast<double>(2.0f / 3.0f);

// The weight and moment of one flat trapezoid of areal weight 1, with parallel edges at x1 (the
// front, height h1) and x2 (the back, height h2); the heights come in the order (at x2, at x1).
// The moment is about position 0. Sums and products only: an overflow anywhere on the way leaves
// the weight or the moment infinite or NaN. Inline: the rib runs work out two a rib.
inline ElementResult TrapezoidShape(double x1, double x2, double h2, double h1) {
  const double length = x1 - x2;
  // The rectangle under the lower edge has its centroid in the middle; the triangle the taper
  // adds has its centroid a third of the length from the higher end.
  if (h1 <= h2) {
    const double taper = (h2 - h1) / 2 * length;
    return {length * h1 + taper, taper * (x1 - kTrapezoidTwoThirds * length) + length * h1 * (x2 + length / 2)};
  }
  const double taper = (h1 - h2) / 2 * length;
  return {length * h2 + taper, taper * (x2 + kTrapezoidTwoThirds * length) + length * h2 * (x2 + length / 2)};
}

// n trapezoids of a shape at areal weight a. A rib run keeps its parts' shapes, which follow from
// its line alone, and weighs them again at each run's areal weight: the same products give the
// same bits.
inline ElementResult ScaledTrapezoid(const ElementResult& shape, std::int16_t n, double a) {
  return {shape.weight * a * n, shape.moment * a * n};
}

// Reports the overflow of a trapezoid; the element then weighs nothing.
ElementResult ReportTrapezoidFailure(const ErrorReporter& reporter);

// ScaledTrapezoid, where a weight or moment that is not finite is reported here as an overflow
// (error 6); the element then weighs nothing.
inline ElementResult CalcTrapezoid(const ErrorReporter& reporter, const ElementResult& shape, std::int16_t n,
                                   double a) {
  const ElementResult values = ScaledTrapezoid(shape, n, a);
  if (std::isfinite(values.weight) && std::isfinite(values.moment)) return values;
  return ReportTrapezoidFailure(reporter);
}

// The same for the trapezoid with edges at x1 and x2.
inline ElementResult CalcTrapezoid(const ErrorReporter& reporter, std::int16_t n, double x1, double x2, double h2,
                                   double h1, double a) {
  return CalcTrapezoid(reporter, TrapezoidShape(x1, x2, h2, h1), n, a);
}

}  // namespace tolvane
