#include "model/units.h"

#include <cmath>
#include <optional>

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

namespace {

void WriteConverted(TextBox& box, double value) {
  if (std::isfinite(value)) box.SetText(FormatPlain(value));
}

double Converted(double value, double factor, bool toMetric) { return toMetric ? value * factor : value / factor; }

}  // namespace

void ConvertCoveringUnits(TextBox& box, bool toMetric) {
  const std::optional<double> value = ParseStrictNumber(box.Text());
  if (value) WriteConverted(box, Converted(*value, kCoverSwitchFactor, toMetric));
}

void ConvertDensityUnits(TextBox& box, bool toMetric) {
  WriteConverted(box, Converted(ParseNumber(box.Text()), kDensitySwitchFactor, toMetric));
}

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
  // The later slot wins a tie, so the search runs from the last slot; only a text that names no
  // material is read as a number. A name is compared only when its length and first character
  // agree, which rules out nearly every other name at once.
  for (std::size_t slot = kMaterialCount; slot-- > 0;) {
    const std::string_view name = names_[slot];
    if (name.size() == text.size() && (text.empty() || name.front() == text.front()) && name == text)
      return densities_[slot] * densityFactor_;
  }
  return ParseNumber(text) * densityFactor_;
}

void SetEditorDensities(AircraftModel& model, int index) {
  const std::string name = model.frmTolvaneMain.rdDensity1.at(static_cast<std::size_t>(index)).Caption();
  for (TextBox* entry : {&model.frmFus.tbFusDensity, &model.frmFus.tbFormDensity, &model.frmWing.tbSparDensity,
                         &model.frmWing.tbRibDensity, &model.frmTail.tbSparDensity, &model.frmTail.tbRibDensity})
    entry->SetText(name);
}

}  // namespace tolvane
