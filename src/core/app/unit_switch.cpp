#include "app/unit_switch.h"

#include "app/app.h"
#include "app/conversions.h"
#include "app/recalculate.h"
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

void SetUnitCaptions(App& app, const UnitCaptions& captions) {
  app.model.frmTolvaneMain.lbUnit.SetCaption(std::string(captions.unit));
  app.model.frmConversions.lbCalcDensity.SetCaption(std::string(captions.calcDensity));
  app.model.frmTolvaneMain.frDefDensity.SetCaption(std::string(captions.defDensity));
  app.model.frmTolvaneMain.frCovering.SetCaption(std::string(captions.covering));
}

// Each converted value is an edit of its box and recalculates through its change handling.
void SwitchUnits(App& app, bool toMetric) {
  (toMetric ? SetMetricFactors : SetImperialFactors)(app.model);
  SetUnitCaptions(app, toMetric ? kMetricCaptions : kImperialCaptions);
  FrmTolvaneMain& main = app.model.frmTolvaneMain;
  ConvertCoveringUnits(main.tbFusCover, toMetric);
  ConvertCoveringUnits(main.tbWingCover, toMetric);
  CalcSampleDensity(app);
  for (TextBox& density : main.tbDensityValue) ConvertDensityUnits(density, toMetric);
  DoCalcs(app);
}

}  // namespace

void SwitchToMetric(App& app) { SwitchUnits(app, true); }

void SwitchToImperial(App& app) { SwitchUnits(app, false); }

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
