#include "calc/contributions.h"

#include "calc/list_walk.h"
#include "model/component_list.h"
#include "model/line_formats.h"
#include "model/numbers.h"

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

}  // namespace

bool WriteContributions(const CalcState& calc, const ErrorReporter& reporter, ComponentList& list, int baseLength,
                        const LineResults& results) {
  const ListPosition position = SaveListPosition(list);
  const auto base = static_cast<std::size_t>(baseLength);
  int reached = 0;
  bool filledOut = false;
  try {
    list.RewriteLineEnds<kColumnsLength>(0, list.ListCount() - 1, base, [&](int i, char* columns) {
      reached = i;
      if (reporter.place) *reporter.place = {&list, i};
      PrefetchLine(list, i + kPrefetchDistance);
      const auto at = static_cast<std::size_t>(i);
      const double weight = results.weights[at];
      const double moment = results.moments[at];
      // Every value is worked out before the line is touched, so that a failure leaves the
      // line reached with its old text.
      const double share = CheckFinite(CheckedDivide(weight, calc.TotalWeight) * kPercent);
      // The part's CG move, m / TotalWeight, in the form whose moves add up to the aircraft's CG.
      const double move = CheckFinite(CheckedDivide(moment + calc.TotalMoment, calc.TotalWeight) - calc.AircraftCG);
      columns[0] = ' ';
      calc.columns.Write(&columns[1], weight, kColumnWidth, kWeightDecimals);
      calc.columns.Write(&columns[1 + kColumnWidth], share, kColumnWidth, kShareDecimals);
      calc.columns.Write(&columns[1 + 2 * kColumnWidth], move, kColumnWidth, kMoveDecimals);
      // The line's own text up to its base length; a shorter line (only an edited file holds one)
      // is filled out with blanks, so that its columns never fall into its own fields.
      filledOut = filledOut || list.Line(i).size() < base;
    });
  } catch (const Failure& failure) {
    list.SetListIndex(static_cast<std::int16_t>(reached));
    reporter.ShowError(failure.Number(), kContributionsContext, kContributionsTitle);
    if (reporter.place) *reporter.place = {};
    return false;
  }
  if (reporter.place) *reporter.place = {};
  RestoreListPosition(list, position);
  return !filledOut;
}

}  // namespace tolvane
