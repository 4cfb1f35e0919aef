#include "calc/trapezoid.h"

#include "model/errors.h"

namespace tolvane {
namespace {

constexpr std::string_view kTrapezoidContext = " ... Error during trapazoidal calculation";
constexpr std::string_view kTrapezoidTitle = "Trapazoid Calculation Error";

}  // namespace

ElementResult ReportTrapezoidFailure(const ErrorReporter& reporter) {
  reporter.ShowError(kErrOverflow, kTrapezoidContext, kTrapezoidTitle);
  return {};
}

}  // namespace tolvane
