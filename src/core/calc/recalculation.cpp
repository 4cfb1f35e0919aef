#include "calc/recalculation.h"

#include "calc/contributions.h"
#include "calc/line_fields.h"
#include "calc/list_memory.h"
#include "calc/list_walk.h"
#include "calc/rib_calc.h"
#include "calc/surface_calc.h"
#include "calc/surface_planform.h"
#include "calc/trapezoid.h"
#include "model/line_formats.h"
#include "model/numbers.h"
#include "model/units.h"

namespace tolvane {
namespace {

constexpr std::string_view kDoCalcsContext = " ... Error during calculation";
constexpr std::string_view kDoCalcsTitle = "Error in DoCalcs Subroutine";

constexpr std::string_view kWeightZero = "Weight Zero";
constexpr std::string_view kWingAreaZero = "Wing Area Zero";

constexpr int kEditorWeightWidth = 8;
constexpr int kResultDecimals = 2;
constexpr std::string_view kResultPattern = "0.00";
constexpr std::string_view kLeftAligned = "l";

// The results in the units in force. The wing loading turns weight per square length unit into
// ounces per square foot (144 square inches) or grams per square decimetre (100 square cm).
struct ResultUnits {
  std::string_view weight;
  std::string_view area;
  std::string_view loading;
  std::string_view position;
  double loadingFactor;
};
constexpr ResultUnits kImperialResults{" oz", " sqins", " oz/sqft", " in", 144.0};
constexpr ResultUnits kMetricResults{" gr", " sqcms", " gms/dm2", " cm", 100.0};

// The sums of one run, one per editor, and the planform areas of the two surfaces (the tail's is
// worked out and not shown).
struct RunSums {
  double hardware = 0.0;
  double fuselage = 0.0;
  double wing = 0.0;
  double tail = 0.0;
  double wingArea = 0.0;
  double tailArea = 0.0;
};

// Hardware positions are absolute; the count, weight and position are read at their columns.
void CalcHardware(AircraftModel& model, CalcState& calc, RunSums& sums) {
  ComponentList& list = model.frmDefineHW.lstHWList;
  LineResults& results = calc.hardware;
  results.Reset(static_cast<std::size_t>(list.ListCount()));
  RememberedWalk remembered = HardwareWalk(calc);
  if (remembered.Replay(list, results, sums.hardware)) return;
  WalkList(list, &calc.walking, [&](int i, std::string_view line) {
    const LineFields f(line, kHardwareLayout, &calc.numbers,
                       KeptLine(list, i, kHardwareLayout, kHardwareNumbers, calc.numbers));
    const std::int16_t n = f.Count(kHWNum);
    const double weight = CheckFinite(n * f.Number(kHWWeight));
    const double moment = CheckFinite(weight * f.Number(kHWPos));
    AddLine(calc, results, i, weight, moment, sums.hardware);
    return WalkStep::Next;
  });
  remembered.Keep(list, results);
}

// A former is a solid rectangular plate at its position behind the fuselage reference.
void CalcFormers(AircraftModel& model, CalcState& calc, double fusRef, RunSums& sums) {
  ComponentList& list = model.frmFus.lstFormList;
  LineResults& results = calc.formers;
  results.Reset(static_cast<std::size_t>(list.ListCount()));
  MaterialTable materials(model);
  RememberedWalk remembered = FormerWalk(calc, model, fusRef);
  if (remembered.Replay(list, results, sums.fuselage)) return;
  WalkList(list, &calc.walking, [&](int i, std::string_view line) {
    const LineFields f(line, kFormerLayout, &calc.numbers,
                       KeptLine(list, i, kFormerLayout, kFormerNumbers, calc.numbers));
    const std::int16_t n = f.Count(kFormNum);
    const double rho = f.Density(kFormDensity, materials);
    const double weight = CheckFinite(n * f.Number(kFormWidth) * f.Number(kFormHeight) * f.Number(kFormThick) * rho);
    const double moment = CheckFinite(weight * (f.Number(kFormPos) + fusRef));
    AddLine(calc, results, i, weight, moment, sums.fuselage);
    return WalkStep::Next;
  });
  remembered.Keep(list, results);
}

// A sheet or stringer, seen from the side, is a trapezoid from its back position to its front
// position, with its back height at the back and its front height at the front. A sheet with the
// cover flag carries the fuselage covering as well.
void CalcSheets(AircraftModel& model, CalcState& calc, const ErrorReporter& reporter, double fusRef, RunSums& sums) {
  ComponentList& list = model.frmFus.lstFusList;
  LineResults& results = calc.sheets;
  results.Reset(static_cast<std::size_t>(list.ListCount()));
  const double cover = CheckFinite(ParseNumber(model.frmTolvaneMain.tbFusCover.Text()) * model.CoverFactor);
  MaterialTable materials(model);
  RememberedWalk remembered = SheetWalk(calc, model, fusRef, cover);
  if (remembered.Replay(list, results, sums.fuselage)) return;
  WalkList(list, &calc.walking, [&](int i, std::string_view line) {
    const LineFields f(line, kSheetLayout, &calc.numbers, KeptLine(list, i, kSheetLayout, kSheetNumbers, calc.numbers));
    const std::int16_t n = f.Count(kSheetNum);
    // The density as it stands in its column, trailing blanks removed: a leading blank stays and
    // keeps the text from matching a material name.
    const double rho =
        materials.ResolveLastColumn(f.Raw(kSheetDensity), [&] { return TrimTrailingBlanks(f.Raw(kSheetDensity)); });
    double arealWeight = CheckFinite(f.Number(kSheetThick) * rho);
    if (f.Text(kSheetCover) == "C") arealWeight = CheckFinite(arealWeight + cover);
    const ElementResult sheet = CalcTrapezoid(reporter, n, f.Number(kSheetFront), f.Number(kSheetBack),
                                              f.Number(kSheetBackHt), f.Number(kSheetFrontHt), arealWeight);
    const double moment = CheckFinite(sheet.moment + fusRef * sheet.weight);
    AddLine(calc, results, i, sheet.weight, moment, sums.fuselage);
    return WalkStep::Next;
  });
  remembered.Keep(list, results);
}

std::string EditorWeight(double sum) { return FormatField(sum, kEditorWeightWidth, kResultPattern, kLeftAligned); }

std::string Result(double value, std::string_view unit) {
  std::string text = FormatFixed(value, kResultDecimals);
  text += unit;
  return text;
}

// The totals, wing area, wing loading and CG in the main window; the CG is worked out just before
// it is shown.
void ShowResults(AircraftModel& model, CalcState& calc, const RunSums& sums) {
  FrmTolvaneMain& main = model.frmTolvaneMain;
  const ResultUnits& units = ImperialInForce(model) ? kImperialResults : kMetricResults;
  const double weight = calc.TotalWeight;
  main.lbTotalWeight.SetCaption(Result(weight, units.weight));
  main.lbWingArea.SetCaption(Result(sums.wingArea, units.area));
  if (sums.wingArea == 0.0)
    main.lbWingLoading.SetCaption(std::string(kWingAreaZero));
  else
    main.lbWingLoading.SetCaption(
        Result(CheckFinite(CheckedDivide(weight, sums.wingArea) * units.loadingFactor), units.loading));
  calc.AircraftCG = CheckedDivide(calc.TotalMoment, weight);
  main.lbCG.SetCaption(Result(calc.AircraftCG, units.position));
}

// The half span and planform area of all a surface's panels, beside its panel list.
void ShowPanelSize(const AircraftModel& model, FlyingSurface& s) {
  const ResultUnits& units = ImperialInForce(model) ? kImperialResults : kMetricResults;
  const SurfacePlanform planform = ReadPlanform(s);
  const PlanformSize size = SizeOf(planform.rootChord, PanelsOf(planform));
  s.lbPanelsSpan.SetCaption(Result(size.halfSpan, units.position));
  s.lbPanelsArea.SetCaption(Result(size.area, units.area));
}

// A list's memory and its kept marks outlive the rewrite of its columns, which lie behind
// everything its walk reads.
void WriteRememberedContributions(CalcState& calc, const ErrorReporter& reporter, ComponentList& list, int baseLength,
                                  const LineResults& results, ListMemory& memory) {
  const std::uint64_t stampBefore = list.EditStamp();
  if (!WriteContributions(calc, reporter, list, baseLength, results)) return;
  KeepThroughColumns(memory, stampBefore, list);
  KeepMarksThroughColumns(calc.keptMarks, stampBefore, list);
}

void WriteAllContributions(AircraftModel& model, CalcState& calc, const ErrorReporter& reporter) {
  CalcMemory& memory = calc.memory;
  WriteRememberedContributions(calc, reporter, model.frmDefineHW.lstHWList, kHardwareLayout.baseLength, calc.hardware,
                               memory.hardware);
  WriteRememberedContributions(calc, reporter, model.frmFus.lstFusList, kSheetLayout.baseLength, calc.sheets,
                               memory.sheets);
  WriteRememberedContributions(calc, reporter, model.frmFus.lstFormList, kFormerLayout.baseLength, calc.formers,
                               memory.formers);
  WriteRememberedContributions(calc, reporter, model.frmWing.lstSparList, kSparLayout.baseLength, calc.wing.spars,
                               memory.wing.spars);
  WriteRememberedContributions(calc, reporter, model.frmWing.lstRibList, kRibLayout.baseLength, calc.wing.ribs,
                               memory.wing.ribs);
  WriteRememberedContributions(calc, reporter, model.frmTail.lstSparList, kSparLayout.baseLength, calc.tail.spars,
                               memory.tail.spars);
  WriteRememberedContributions(calc, reporter, model.frmTail.lstRibList, kRibLayout.baseLength, calc.tail.ribs,
                               memory.tail.ribs);
  WriteContributions(calc, reporter, model.frmWing.lstCover, kCoverBaseLength, calc.wing.cover);
  WriteContributions(calc, reporter, model.frmTail.lstCover, kCoverBaseLength, calc.tail.cover);
}

// The whole run; every box it shows goes through the reporter it is given.
void Recalculate(AircraftModel& model, CalcState& calc, const ErrorReporter& reporter) {
  model.DataModified = true;
  calc.walking = {};
  calc.TotalWeight = 0.0;
  calc.TotalMoment = 0.0;
  RunSums sums;
  try {
    const double fusRef = ParseNumber(model.frmFus.tbRefPos.Text());
    // The order of the sums: hardware, formers, sheets, the coverings, the spars, the ribs.
    CalcHardware(model, calc, sums);
    CalcFormers(model, calc, fusRef, sums);
    CalcSheets(model, calc, reporter, fusRef, sums);
    CalcSurfaceCovering(model, calc, reporter, model.frmWing, calc.wing.cover, sums.wingArea, sums.wing);
    CalcSurfaceCovering(model, calc, reporter, model.frmTail, calc.tail.cover, sums.tailArea, sums.tail);
    CalcSurfaceSpars(model, calc, reporter, model.frmWing, calc.wing.spars, sums.wing);
    CalcSurfaceSpars(model, calc, reporter, model.frmTail, calc.tail.spars, sums.tail);
    CalcSurfaceRibs(model, calc, reporter, model.frmWing, calc.wing.ribs, sums.wing);
    CalcSurfaceRibs(model, calc, reporter, model.frmTail, calc.tail.ribs, sums.tail);

    model.frmFus.lbFusWt.SetCaption(EditorWeight(sums.fuselage));
    model.frmDefineHW.lbHWWt.SetCaption(EditorWeight(sums.hardware));
    model.frmWing.lbSurfaceWt.SetCaption(EditorWeight(sums.wing));
    model.frmTail.lbSurfaceWt.SetCaption(EditorWeight(sums.tail));
    ShowPanelSize(model, model.frmWing);
    ShowPanelSize(model, model.frmTail);

    // No division by a zero weight: the area, the CG and every contribution column keep what
    // they held.
    if (calc.TotalWeight == 0.0) {
      const ResultUnits& units = ImperialInForce(model) ? kImperialResults : kMetricResults;
      model.frmTolvaneMain.lbTotalWeight.SetCaption(Result(0.0, units.weight));
      model.frmTolvaneMain.lbWingLoading.SetCaption(std::string(kWeightZero));
      model.frmTolvaneMain.lbCG.SetCaption(std::string(kWeightZero));
      return;
    }
    ShowResults(model, calc, sums);
  } catch (const Failure& failure) {
    reporter.ShowError(failure.Number(), kDoCalcsContext, kDoCalcsTitle);
    return;
  }
  WriteAllContributions(model, calc, reporter);
}

}  // namespace

// The lists' walks replay what they remember only while the run counts its boxes: a walk that
// showed one is not remembered, so that a later run shows it again.
void RecalculateModel(AircraftModel& model, CalcState& calc, const ErrorReporter& reporter) {
  BoxCountingHost counted(reporter.host);
  const RememberingRun run(calc.memory, counted);
  Recalculate(model, calc, {counted, reporter.table, &calc.walking});
}

}  // namespace tolvane
