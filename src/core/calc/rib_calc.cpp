#include "calc/rib_calc.h"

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
// the middle, each a trapezoid of the rib's areal weight.
void AddRib(CalcState& calc, const ErrorReporter& reporter, const RibOutline& rib, double arealWeight, double ref,
            LineResults& ribs, std::size_t line, double& surfaceSum) {
  const auto addPart = [&](const ElementResult part) {
    AddPart(calc, ribs, line, {part.weight, CheckFinite(part.moment + part.weight * ref)}, surfaceSum);
  };
  addPart(CalcTrapezoid(reporter, 1, rib.front, rib.middle, rib.middleHeight, rib.frontHeight, arealWeight));
  addPart(CalcTrapezoid(reporter, 1, rib.middle, rib.back, rib.backHeight, rib.middleHeight, arealWeight));
}

}  // namespace

void CalcSurfaceRibs(const AircraftModel& model, CalcState& calc, const ErrorReporter& reporter, FlyingSurface& s,
                     LineResults& ribs, double& surfaceSum) {
  ribs.Reset(static_cast<std::size_t>(s.lstRibList.ListCount()));
  const double ref = ParseNumber(s.tbRef.Text());
  const MaterialTable materials(model);
  RememberedWalk remembered = RibWalk(calc, model, s, ref);
  try {
    if (remembered.Replay(s.lstRibList, ribs, surfaceSum)) return;
    WalkList(s.lstRibList, [&](int i, std::string_view text) {
      const LineFields f(text, kRibLayout);
      const auto line = static_cast<std::size_t>(i);
      const std::int16_t n = f.Count(kRibNum);
      const double arealWeight = CheckFinite(f.Number(kRibThick) * materials.Resolve(f.Text(kRibDensity)));
      const RibOutline inner{f.Number(kRibInFr),    f.Number(kRibInFrHt), f.Number(kRibInMid),
                             f.Number(kRibInMidHt), f.Number(kRibInBk),   f.Number(kRibInBkHt)};
      if (n == 1) {
        AddRib(calc, reporter, inner, arealWeight, ref, ribs, line, surfaceSum);
        return WalkStep::Next;
      }

      // A run (or a count of 0 or below) needs an inner rib with a chord to scale the outer rib by.
      const double innerChord = inner.front - inner.back;
      if (!(innerChord > 0)) {
        reporter.host.MessageBox(std::string(kRibChordTitle), std::string(kRibChordMessage), Buttons::OK);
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
      for (int j = 1; j <= n; ++j) {
        // The rib's place in the run is divided in single precision, deliberately: the program
        // has always spaced its rib runs with this value. The first rib is the inner rib, the
        // last the outer rib.
        const double u = static_cast<double>(static_cast<float>(j - 1) / static_cast<float>(n - 1));
        AddRib(calc, reporter, Interpolate(inner, outer, u), arealWeight, ref, ribs, line, surfaceSum);
      }
      return WalkStep::Next;
    });
    remembered.Keep(s.lstRibList, ribs);
  } catch (const Failure& failure) {
    reporter.ShowError(failure.Number(), kRibContext, kRibTitle);
  }
}

}  // namespace tolvane
