#pragma once

#include <cmath>
#include <cstdint>

#include "calc/calc_state.h"
#include "calc/element.h"

namespace tolvane {

struct AircraftModel;
struct ErrorReporter;
struct FlyingSurface;

// The dimensions of a straight spanwise element: at the root its front position f0, chordwise
// width w0 and thickness t0, at its outer end f1, w1 and t1 (positions relative to the surface's
// reference position), over the spanwise length.
struct SpanElement {
  double f0;
  double w0;
  double f1;
  double w1;
  double t0;
  double t1;
  double length;
};

// What an element's weight and moment take from its dimensions alone, its shape: its volume negated
// (as `weight`) and twice its first moment about its root front position f0, negated (as
// `moment`). A spar list's memory keeps its lines' shapes, to weigh them at other densities. A
// length of 0 throws its Failure.
ElementResult SpanElementShape(const SpanElement& element);

// n elements of a shape, with their root front position at f0 and density rho, on a surface whose
// root front edge is at ref: the weight, and the moment about the zero of the aircraft axis. A
// weight or moment that is not finite fails with 6, or, unchecked, is left as it is.
template <bool kChecked = true>
ElementResult WeighSpanElement(std::int16_t n, double ref, double f0, const ElementResult& shape, double rho) {
  // The weight is the volume's size whatever the signs of the entries.
  const double w = std::abs(n * rho * shape.weight);
  const double m = w * ref + (w * f0 - n * rho * shape.moment / 2);
  return {Checked<kChecked>(w), Checked<kChecked>(m)};
}

// n such elements of density rho on a surface whose root front edge is at ref: the weight, and
// the moment about the zero of the aircraft axis. An arithmetic failure (a length of 0 among
// them) throws its Failure.
ElementResult SpanElementResult(std::int16_t n, double ref, const SpanElement& element, double rho);

// SpanElementResult, with an arithmetic failure reported here; the element then weighs nothing.
// With `shape`, the element's shape goes there as well when it could be worked out.
ElementResult CalcSpanElement(const ErrorReporter& reporter, std::int16_t n, double ref, const SpanElement& element,
                              double rho, ElementResult* shape = nullptr);

// The covering skin of a surface (both sides of both halves, every panel of it, at the wing's
// covering weight): fills the covering line's results, adds to the totals and the surface sum,
// and sets the planform area of both halves when the calculation succeeds.
void CalcSurfaceCovering(const AircraftModel& model, CalcState& calc, const ErrorReporter& reporter,
                         const FlyingSurface& surface, LineResults& cover, double& area, double& surfaceSum);

// Every line of a surface's spar list.
void CalcSurfaceSpars(const AircraftModel& model, CalcState& calc, const ErrorReporter& reporter,
                      FlyingSurface& surface, LineResults& spars, double& surfaceSum);

}  // namespace tolvane
