#include "calc/contributions.h"

#include <cmath>

#include "calc/list_walk.h"
#include "model/component_list.h"
#include "model/fixed_field.h"
#include "model/line_formats.h"

namespace tolvane {
namespace {

constexpr std::string_view kContributionsContext = " ... Error during calculation of Contributions";
constexpr std::string_view kContributionsTitle = "Contribution Error";

constexpr int kColumnWidth = kContributionWidth;
constexpr int kWeightDecimals = 1;  // "0.0"
constexpr int kShareDecimals = 2;   // "0.00"
constexpr int kMoveDecimals = 2;    // "0.00"
constexpr double kPercent = 100.0;
// One blank, then the three columns.
constexpr std::size_t kColumnsLength = 1 + kContributionColumns * kColumnWidth;

// A line's share of the total weight in percent and its CG move, m / TotalWeight, in the form
// whose moves add up to the aircraft's CG.
struct LineContribution {
  double share;
  double move;
};

// The checked form fails as the calculation does; the quick one leaves any failure in its values.
template <bool kChecked>
double Quotient(double numerator, double denominator) {
  if constexpr (kChecked) return CheckedDivide(numerator, denominator);
  return numerator / denominator;
}

template <bool kChecked>
LineContribution ContributionOf(const CalcState& calc, double weight, double moment) {
  return {Checked<kChecked>(Quotient<kChecked>(weight, calc.TotalWeight) * kPercent),
          Checked<kChecked>(Quotient<kChecked>(moment + calc.TotalMoment, calc.TotalWeight) - calc.AircraftCG)};
}

}  // namespace

bool WriteContributions(const CalcState& calc, const ErrorReporter& reporter, ComponentList& list, int baseLength,
                        const LineResults& results) {
  const ListPosition position = SaveListPosition(list);
  const auto base = static_cast<std::size_t>(baseLength);
  int reached = 0;
  bool filledOut = false;
  try {
    list.RewriteLineEnds<kColumnsLength>(0, list.ListCount() - 1, base, [&](int i, char* columns) {
      PrefetchLine(list, i + kPrefetchDistance);
      const auto at = static_cast<std::size_t>(i);
      const double weight = results.weights[at];
      const double moment = results.moments[at];
      // Every value is worked out before the line is touched, so that a failure leaves the
      // line reached with its old text. The sum of the two is finite only when both are, and
      // every step on the way to them was: one test a line, and the checked form to say why.
      LineContribution contribution = ContributionOf<false>(calc, weight, moment);
      if (!std::isfinite(contribution.share + contribution.move)) [[unlikely]] {
        reached = i;
        contribution = ContributionOf<true>(calc, weight, moment);
      }
      columns[0] = ' ';
      WriteFixedField<kColumnWidth, kWeightDecimals>(&columns[1], weight);
      WriteFixedField<kColumnWidth, kShareDecimals>(&columns[1 + kColumnWidth], contribution.share);
      WriteFixedField<kColumnWidth, kMoveDecimals>(&columns[1 + 2 * kColumnWidth], contribution.move);
      // The line's own text up to its base length; a shorter line (only an edited file holds one)
      // is filled out with blanks, so that its columns never fall into its own fields.
      filledOut = filledOut || list.Line(i).size() < base;
    });
  } catch (const Failure& failure) {
    list.SetListIndex(static_cast<std::int16_t>(reached));
    if (reporter.place) *reporter.place = {&list, reached};
    reporter.ShowError(failure.Number(), kContributionsContext, kContributionsTitle);
    if (reporter.place) *reporter.place = {};
    return false;
  }
  if (reporter.place) *reporter.place = {};
  RestoreListPosition(list, position);
  return !filledOut;
}

}  // namespace tolvane
