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

double ResolveDensity(const AircraftModel& model, std::string_view text) { return MaterialTable(model).Resolve(text); }

NumberReading ReadDensityText(const AircraftModel& model, std::string_view text) {
  const auto& names = model.frmTolvaneMain.rdDensity1;
  // The later slot wins a tie, as in the recalculation.
  for (std::size_t slot = kMaterialCount; slot-- > 0;)
    if (text == names[slot].Caption()) return {ParseNumber(model.frmTolvaneMain.tbDensityValue[slot].Text()), true};
  return ReadNumberText(text);
}

MaterialTable::MaterialTable(const AircraftModel& model) : densityFactor_(model.DensityFactor) {
  for (std::size_t slot = 0; slot < kMaterialCount; ++slot) {
    names_[slot] = model.frmTolvaneMain.rdDensity1[slot].Caption();
    densities_[slot] = ParseNumber(model.frmTolvaneMain.tbDensityValue[slot].Text());
  }
}

double MaterialTable::Resolve(std::string_view text) const {
  double density = ParseNumber(text);
  for (std::size_t slot = 0; slot < kMaterialCount; ++slot)
    if (text == names_[slot]) density = densities_[slot];
  return density * densityFactor_;
}

void SetEditorDensities(AircraftModel& model, int index) {
  const std::string name = model.frmTolvaneMain.rdDensity1.at(static_cast<std::size_t>(index)).Caption();
  for (TextBox* entry : {&model.frmFus.tbFusDensity, &model.frmFus.tbFormDensity, &model.frmWing.tbSparDensity,
                         &model.frmWing.tbRibDensity, &model.frmTail.tbSparDensity, &model.frmTail.tbRibDensity})
    entry->SetText(name);
}

}  // namespace tolvane
