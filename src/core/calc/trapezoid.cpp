#include "calc/trapezoid.h"

#include "model/errors.h"

namespace tolvane {
namespace {

constexpr std::string_view kTrapezoidContext = " ... Error during trapazoidal calculation";
constexpr std::string_view kTrapezoidTitle = "Trapazoid Calculation Error";

}  // namespace

ElementResult TrapezoidResult(std::int16_t n, double x1, double x2, double h2, double h1, double a) {
  const ElementResult values = TrapezoidValues(n, x1, x2, h2, h1, a);
  return {CheckFinite(values.weight), CheckFinite(values.moment)};
}

ElementResult ReportTrapezoidFailure(const ErrorReporter& reporter) {
  reporter.ShowError(kErrOverflow, kTrapezoidContext, kTrapezoidTitle);
  return {};
}

}  // namespace tolvane
