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

// The totals every line's contribution is worked out from, copied out of the calculation's state
// so that the columns written between two lines do not make the compiler read them again.
struct ContributionTotals {
  double weight;
  double moment;
  double aircraftCG;
};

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
LineContribution ContributionOf(ContributionTotals totals, double weight, double moment) {
  return {Checked<kChecked>(Quotient<kChecked>(weight, totals.weight) * kPercent),
          Checked<kChecked>(Quotient<kChecked>(moment + totals.moment, totals.weight) - totals.aircraftCG)};
}

}  // namespace

bool WriteContributions(const CalcState& calc, const ErrorReporter& reporter, ComponentList& list, int baseLength,
                        const LineResults& results) {
  const ListPosition position = SaveListPosition(list);
  const ContributionTotals totals{calc.TotalWeight, calc.TotalMoment, calc.AircraftCG};
  const double* const weights = results.weights.data();
  const double* const moments = results.moments.data();
  int reached = 0;
  bool filledOut = false;
  const int count = list.ListCount();
  try {
    // A line shorter than its base length (only an edited file holds one) is filled out with
    // blanks, so that its columns never fall into its own fields.
    filledOut = list.RewriteLineEnds<kColumnsLength>(
        0, count - 1, static_cast<std::size_t>(baseLength), [&](int i, char* columns) {
          reached = i;
          PrefetchLine(list, i + kPrefetchDistance, count);
          const double weight = weights[i];
          const double moment = moments[i];
          // Every value is worked out before the line is touched, so that a failure leaves the
          // line reached with its old text. The sum of the two is finite only when both are, and
          // every step on the way to them was: one test a line, and the checked form to say why.
          LineContribution contribution = ContributionOf<false>(totals, weight, moment);
          if (!std::isfinite(contribution.share + contribution.move)) [[unlikely]]
            contribution = ContributionOf<true>(totals, weight, moment);
          columns[0] = ' ';
          WriteFixedField<kColumnWidth, kWeightDecimals>(&columns[1], weight);
          WriteFixedField<kColumnWidth, kShareDecimals>(&columns[1 + kColumnWidth], contribution.share);
          WriteFixedField<kColumnWidth, kMoveDecimals>(&columns[1 + 2 * kColumnWidth], contribution.move);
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
