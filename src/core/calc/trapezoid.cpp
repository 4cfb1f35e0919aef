#include "calc/trapezoid.h"

#include "model/errors.h"

namespace tolvane {
namespace {

constexpr std::string_view kTrapezoidContext = " ... Error during trapazoidal calculation";
constexpr std::string_view kTrapezoidTitle = "Trapazoid Calculation Error";

// Two thirds divided in single precision, deliberately: the program has always placed the
// taper's centroid with this value (0.6666666865348816 once widened).
const double kTwoThirds = static_cast<double>(2.0f / 3.0f);

}  // namespace

ElementResult TrapezoidResult(std::int16_t n, double x1, double x2, double h2, double h1, double a) {
  const double length = x1 - x2;
  double w = 0.0;
  double m = 0.0;
  // The rectangle under the lower edge has its centroid in the middle; the triangle the taper
  // adds has its centroid a third of the length from the higher end.
  if (h1 <= h2) {
    const double taper = (h2 - h1) / 2 * length;
    w = (length * h1 + taper) * a * n;
    m = (taper * (x1 - kTwoThirds * length) + length * h1 * (x2 + length / 2)) * a * n;
  } else {
    const double taper = (h1 - h2) / 2 * length;
    w = (length * h2 + taper) * a * n;
    m = (taper * (x2 + kTwoThirds * length) + length * h2 * (x2 + length / 2)) * a * n;
  }
  // Sums and products only: an overflow anywhere on the way leaves w or m infinite or NaN.
  return {CheckFinite(w), CheckFinite(m)};
}

ElementResult CalcTrapezoid(const ErrorReporter& reporter, std::int16_t n, double x1, double x2, double h2, double h1,
                            double a) {
  try {
    return TrapezoidResult(n, x1, x2, h2, h1, a);
  } catch (const Failure& failure) {
    reporter.ShowError(failure.Number(), kTrapezoidContext, kTrapezoidTitle);
    return {};
  }
}

}  // namespace tolvane
