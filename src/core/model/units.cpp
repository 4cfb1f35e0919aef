#include "model/units.h"

#include "model/numbers.h"
#include "model/windows.h"

namespace tolvane {

void SetImperialFactors(AircraftModel& model) {
  model.DensityFactor = kImperialDensityFactor;
  model.CoverFactor = kImperialCoverFactor;
}

void SetMetricFactors(AircraftModel& model) {
  model.DensityFactor = kMetricDensityFactor;
  model.CoverFactor = kMetricCoverFactor;
}

bool ImperialInForce(const AircraftModel& model) { return model.frmTolvaneMain.rdImperial.Selected(); }

double ResolveDensity(const AircraftModel& model, std::string_view text) {
  const FrmTolvaneMain& main = model.frmTolvaneMain;
  double density = ParseNumber(text);
  for (int slot = 0; slot < kMaterialCount; ++slot)
    if (text == main.rdDensity1[static_cast<std::size_t>(slot)].Caption())
      density = ParseNumber(main.tbDensityValue[static_cast<std::size_t>(slot)].Text());
  return density * model.DensityFactor;
}

void SetEditorDensities(AircraftModel& model, int index) {
  const std::string name = model.frmTolvaneMain.rdDensity1.at(static_cast<std::size_t>(index)).Caption();
  for (TextBox* entry : {&model.frmFus.tbFusDensity, &model.frmFus.tbFormDensity, &model.frmWing.tbSparDensity,
                         &model.frmWing.tbRibDensity, &model.frmTail.tbSparDensity, &model.frmTail.tbRibDensity})
    entry->SetText(name);
}

}  // namespace tolvane
