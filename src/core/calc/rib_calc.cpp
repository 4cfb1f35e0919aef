#include "calc/rib_calc.h"

#include <cmath>

#include "calc/line_fields.h"
#include "calc/list_memory.h"
#include "calc/list_walk.h"
#include "calc/trapezoid.h"
#include "model/host.h"
#include "model/line_formats.h"
#include "model/numbers.h"
#include "model/units.h"

namespace tolvane {
namespace {

constexpr std::string_view kRibContext = " ... Calculations Incompete .. Check Data";
constexpr std::string_view kRibTitle = "Rib Calculation Error";
constexpr std::string_view kRibChordMessage = "In Rib Definition the Root Width must not be zero";
constexpr std::string_view kRibChordTitle = "Rib calculation error";

// A rib seen from the side: three stations on the aircraft axis, each with a height, joined by
// straight edges.
struct RibOutline {
  double front;
  double frontHeight;
  double middle;
  double middleHeight;
  double back;
  double backHeight;
};

RibOutline Interpolate(const RibOutline& inner, const RibOutline& outer, double u) {
  const auto between = [u](double a, double b) { return a - (a - b) * u; };
  return {between(inner.front, outer.front),   between(inner.frontHeight, outer.frontHeight),
          between(inner.middle, outer.middle), between(inner.middleHeight, outer.middleHeight),
          between(inner.back, outer.back),     between(inner.backHeight, outer.backHeight)};
}

// One rib: the part from the middle station to the front and the part from the back station to
// the middle, each a trapezoid of the rib's areal weight. Always inline: a run adds a rib at a
// time, and the call would cost as much as the rib.
template <bool kChecked>
[[gnu::always_inline]] inline void AddRib(CalcState& calc, const ErrorReporter& reporter, const RibOutline& rib,
                                          double arealWeight, double ref, LineResults& ribs, std::size_t line,
                                          double& surfaceSum) {
  const auto addPart = [&](double x1, double x2, double h2, double h1) __attribute__((always_inline)) {
    const ElementResult shape = TrapezoidShape(x1, x2, h2, h1);
    const ElementResult part =
        kChecked ? CalcTrapezoid(reporter, shape, 1, arealWeight) : ScaledTrapezoid(shape, 1, arealWeight);
    AddPart<kChecked>(calc, ribs, line, {part.weight, Checked<kChecked>(part.moment + part.weight * ref)}, surfaceSum);
    if (calc.partLog) calc.partLog->Append(shape);
  };
  addPart(rib.front, rib.middle, rib.middleHeight, rib.frontHeight);
  addPart(rib.middle, rib.back, rib.backHeight, rib.middleHeight);
}

// The ribs of one line: the inner rib alone (a count of 1), or a run of n ribs from the inner rib
// to the outer rib.
struct RibRun {
  std::int16_t n;
  RibOutline inner;
  RibOutline outer;
  double arealWeight;
};

template <bool kChecked>
void AddRibRun(CalcState& calc, const ErrorReporter& reporter, const RibRun& run, double ref, LineResults& ribs,
               std::size_t line, double& surfaceSum) {
  if (run.n == 1) {
    AddRib<kChecked>(calc, reporter, run.inner, run.arealWeight, ref, ribs, line, surfaceSum);
    return;
  }
  for (int j = 1; j <= run.n; ++j) {
    // The rib's place in the run is divided in single precision, deliberately: the program has
    // always spaced its rib runs with this value. The first rib is the inner rib, the last the
    // outer rib.
    const double u = static_cast<double>(static_cast<float>(j - 1) / static_cast<float>(run.n - 1));
    AddRib<kChecked>(calc, reporter, Interpolate(run.inner, run.outer, u), run.arealWeight, ref, ribs, line,
                     surfaceSum);
  }
}

// A run's ribs, first in a quick pass that checks nothing on the way. Sums and products keep an
// overflow (an infinity, or a NaN where infinities meet) to the end, and every value that the
// checked pass checks ends up in the line's sums, the surface's sum or the totals; so when those
// are all finite, nothing failed, and the quick pass worked out exactly what the checked pass
// would have. Otherwise the line starts again from what it found and takes the checked pass,
// which reports its failures where they happen.
void AddRibLine(CalcState& calc, const ErrorReporter& reporter, const RibRun& run, double ref, LineResults& ribs,
                std::size_t line, double& surfaceSum) {
  const double totalWeight = calc.TotalWeight;
  const double totalMoment = calc.TotalMoment;
  const double sum = surfaceSum;
  const double lineWeight = ribs.weights[line];
  const double lineMoment = ribs.moments[line];
  if (calc.partLog) calc.partLog->StartLine(line);
  const PartLog::Mark logged = calc.partLog ? calc.partLog->Position() : PartLog::Mark{};
  AddRibRun<false>(calc, reporter, run, ref, ribs, line, surfaceSum);
  if (std::isfinite(calc.TotalWeight) && std::isfinite(calc.TotalMoment) && std::isfinite(surfaceSum) &&
      std::isfinite(ribs.weights[line]) && std::isfinite(ribs.moments[line]))
    return;
  calc.TotalWeight = totalWeight;
  calc.TotalMoment = totalMoment;
  surfaceSum = sum;
  ribs.weights[line] = lineWeight;
  ribs.moments[line] = lineMoment;
  if (calc.partLog) calc.partLog->Rewind(logged);
  AddRibRun<true>(calc, reporter, run, ref, ribs, line, surfaceSum);
}

// The ribs of the walk remembered for these very lines, weighed again at this run's areal weights
// and reference position: their shapes follow from the lines alone, and the same products and
// sums in the same order give every result and total a walk would. False, with the results, the
// totals and the sum as they were, where a value is not finite: the walk then works the list out
// and reports what failed where it failed.
bool AddRibShapes(CalcState& calc, ComponentList& list, const PartLog& shapes, MaterialTable& materials, double ref,
                  LineResults& ribs, double& surfaceSum) {
  ReplaySums sums(calc, surfaceSum);
  WalkList(list, [&](int i, std::string_view text) {
    const LineFields f(text, kRibLayout, &calc.numbers, KeptLine(list, i, kRibLayout, kRibNumbers, calc.numbers));
    const auto line = static_cast<std::size_t>(i);
    const double arealWeight = f.Number(kRibThick) * f.Density(kRibDensity, materials);
    double lineWeight = ribs.weights[line];
    double lineMoment = ribs.moments[line];
    shapes.VisitPartsOf(line, [&](const ElementResult& shape) {
      const ElementResult rib = ScaledTrapezoid(shape, 1, arealWeight);
      const ElementResult part{rib.weight, rib.moment + rib.weight * ref};
      lineWeight += part.weight;
      lineMoment += part.moment;
      sums.Add(part);
    });
    ribs.weights[line] = lineWeight;
    ribs.moments[line] = lineMoment;
    sums.finite = sums.finite && std::isfinite(arealWeight) && std::isfinite(lineWeight) && std::isfinite(lineMoment);
    return WalkStep::Next;
  });
  return sums.Commit(calc, surfaceSum, ribs);
}

}  // namespace

void CalcSurfaceRibs(const AircraftModel& model, CalcState& calc, const ErrorReporter& reporter, FlyingSurface& s,
                     LineResults& ribs, double& surfaceSum) {
  ribs.Reset(static_cast<std::size_t>(s.lstRibList.ListCount()));
  const double ref = ParseNumber(s.tbRef.Text());
  MaterialTable materials(model);
  RememberedWalk remembered = RibWalk(calc, model, s);
  try {
    if (const PartLog* shapes = remembered.Shapes(s.lstRibList)) {
      if (AddRibShapes(calc, s.lstRibList, *shapes, materials, ref, ribs, surfaceSum)) return;
      remembered.WalkAfresh();
    }
    WalkList(s.lstRibList, &calc.walking, [&](int i, std::string_view text) {
      const LineFields f(text, kRibLayout, &calc.numbers,
                         KeptLine(s.lstRibList, i, kRibLayout, kRibNumbers, calc.numbers));
      const auto line = static_cast<std::size_t>(i);
      const std::int16_t n = f.Count(kRibNum);
      const double arealWeight = CheckFinite(f.Number(kRibThick) * f.Density(kRibDensity, materials));
      const RibOutline inner{f.Number(kRibInFr),    f.Number(kRibInFrHt), f.Number(kRibInMid),
                             f.Number(kRibInMidHt), f.Number(kRibInBk),   f.Number(kRibInBkHt)};
      if (n == 1) {
        AddRibLine(calc, reporter, {n, inner, inner, arealWeight}, ref, ribs, line, surfaceSum);
        return WalkStep::Next;
      }

      // A run (or a count of 0 or below) needs an inner rib with a chord to scale the outer rib by.
      const double innerChord = inner.front - inner.back;
      if (!(innerChord > 0)) {
        reporter.ShowMessage(kRibChordTitle, kRibChordMessage);
        return WalkStep::Stop;
      }
      // The outer rib is the inner rib's outline scaled to its own chord.
      const double outerFront = f.Number(kRibOutFr);
      const double outerBack = f.Number(kRibOutBk);
      const double scale = CheckedDivide(outerFront - outerBack, innerChord);
      const RibOutline outer{outerFront,
                             CheckFinite(inner.frontHeight * scale),
                             CheckFinite(outerFront - (inner.front - inner.middle) * scale),
                             CheckFinite(inner.middleHeight * scale),
                             outerBack,
                             CheckFinite(inner.backHeight * scale)};
      AddRibLine(calc, reporter, {n, inner, outer, arealWeight}, ref, ribs, line, surfaceSum);
      return WalkStep::Next;
    });
    remembered.Keep(s.lstRibList, ribs);
  } catch (const Failure& failure) {
    reporter.ShowError(failure.Number(), kRibContext, kRibTitle);
    calc.walking = {};
  }
}

}  // namespace tolvane
