#include "app/unit_switch.h"

#include <cmath>
#include <functional>
#include <optional>

#include "app/app.h"
#include "app/conversions.h"
#include "app/recalculate.h"
#include "model/numbers.h"
#include "model/units.h"

namespace tolvane {
namespace {

// The captions that name the units in force.
struct UnitCaptions {
  std::string_view unit;
  std::string_view calcDensity;
  std::string_view defDensity;
  std::string_view covering;
};

constexpr UnitCaptions kMetricCaptions{
    "cm gm kg/m3 gm/m2",
    "  Width  cm        Length  cm        Height cm      Weight   gms       Density kg/cum",
    "Define Density kg/m3",
    "Covering Weight gm/m2",
};
constexpr UnitCaptions kImperialCaptions{
    " in oz lb/cuft oz/sqyd",
    "  Width  in          Length  in           Height in        Weight   oz          Density lb/cuft",
    "Define Density lbs/cuft",
    "Covering Weight ozs/sqyd",
};

using Convert = std::function<double(double)>;

void SetUnitCaptions(App& app, const UnitCaptions& captions) {
  app.model.frmTolvaneMain.lbUnit.SetCaption(std::string(captions.unit));
  app.model.frmConversions.lbCalcDensity.SetCaption(std::string(captions.calcDensity));
  app.model.frmTolvaneMain.frDefDensity.SetCaption(std::string(captions.defDensity));
  app.model.frmTolvaneMain.frCovering.SetCaption(std::string(captions.covering));
}

// Writes a converted value back as plain decimals; each write is an edit of the box and
// recalculates through its change handling. A value that would not be finite leaves the box as
// it was, so that its text never turns into something the parse cannot read back.
void WriteConverted(TextBox& box, double value) {
  if (std::isfinite(value)) box.SetText(FormatPlain(value));
}

// A covering weight must be a number as a whole. One that is not (the empty text included)
// cannot be converted and keeps its text; the switch goes on.
void ConvertCovering(TextBox& box, const Convert& convert) {
  const std::optional<double> value = ParseStrictNumber(box.Text());
  if (value) WriteConverted(box, convert(*value));
}

// A material density reads leniently: a blank or a name becomes 0.
void ConvertDensity(TextBox& box, const Convert& convert) { WriteConverted(box, convert(ParseNumber(box.Text()))); }

void SwitchUnits(App& app, void (*setFactors)(AircraftModel&), const UnitCaptions& captions,
                 const Convert& convertCover, const Convert& convertDensity) {
  setFactors(app.model);
  SetUnitCaptions(app, captions);
  FrmTolvaneMain& main = app.model.frmTolvaneMain;
  ConvertCovering(main.tbFusCover, convertCover);
  ConvertCovering(main.tbWingCover, convertCover);
  CalcSampleDensity(app);
  for (TextBox& density : main.tbDensityValue) ConvertDensity(density, convertDensity);
  DoCalcs(app);
}

}  // namespace

void SwitchToMetric(App& app) {
  SwitchUnits(
      app, SetMetricFactors, kMetricCaptions, [](double v) { return v * kCoverSwitchFactor; },
      [](double v) { return v * kDensitySwitchFactor; });
}

void SwitchToImperial(App& app) {
  SwitchUnits(
      app, SetImperialFactors, kImperialCaptions, [](double v) { return v / kCoverSwitchFactor; },
      [](double v) { return v / kDensitySwitchFactor; });
}

void ShowUnitsInForce(App& app) {
  const bool imperial = ImperialInForce(app.model);
  (imperial ? SetImperialFactors : SetMetricFactors)(app.model);
  SetUnitCaptions(app, imperial ? kImperialCaptions : kMetricCaptions);
  CalcSampleDensity(app);
}

void WireUnitSwitch(App& app) {
  app.model.frmTolvaneMain.rdMetric.onSelect = [&app] { SwitchToMetric(app); };
  app.model.frmTolvaneMain.rdImperial.onSelect = [&app] { SwitchToImperial(app); };
}

}  // namespace tolvane
