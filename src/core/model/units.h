#pragma once

#include <array>
#include <string_view>

#include "model/numbers.h"

namespace tolvane {

struct AircraftModel;
class TextBox;

// Display density times DensityFactor gives weight per cubic length unit, display covering
// weight times CoverFactor weight per square length unit. The Imperial density factor is 16/1728
// divided in single precision, deliberately: it is the value the program has always used.
inline const double kImperialDensityFactor = static_cast<double>(16.0f / 1728.0f);
inline constexpr double kImperialCoverFactor = 1.0 / 1296.0;
inline constexpr double kMetricDensityFactor = 1000.0 / 1000000.0;
inline constexpr double kMetricCoverFactor = 1.0 / 10000.0;
inline constexpr int kMaterialCount = 8;
// The unit switch's own two-decimal factors (the conversions window derives finer ones).
inline constexpr double kCoverSwitchFactor = 33.91;    // oz per sq yd to g per sq m
inline constexpr double kDensitySwitchFactor = 16.02;  // lb per cu ft to kg per cu m

// The unit switch's conversion of one value that is in its field at that moment, written back as
// plain decimals through the box's change handling. A covering must be a number as a whole; one
// that is not (the empty text included) keeps its text. A material density reads leniently: a
// blank or a name becomes 0. A value that would not be finite leaves the box as it was, so that
// its text never turns into something the parse cannot read back.
void ConvertCoveringUnits(TextBox& box, bool toMetric);
void ConvertDensityUnits(TextBox& box, bool toMetric);

void SetImperialFactors(AircraftModel& model);
void SetMetricFactors(AircraftModel& model);
bool ImperialInForce(const AircraftModel& model);

// The weight per cubic length unit for the text of a component's density column: the number it
// holds, or the density of the material whose name it is exactly (the later slot wins a tie).
double ResolveDensity(const AircraftModel& model, std::string_view text);

// How the text of a density entry is read: a material's name is plain and reads as that
// material's density; any other text is read as a number.
NumberReading ReadDensityText(const AircraftModel& model, std::string_view text);

// The material table as it stands, read once: a recalculation resolves every line's density
// through it instead of parsing the eight material densities again for each line, and finds the
// density of a column it has seen without comparing names again. It refers to
// the model's names, so it lives no longer than the recalculation that made it.
class MaterialTable {
public:
  MaterialTable() = default;
  explicit MaterialTable(const AircraftModel& model);
  // The same as ResolveDensity on the model the table was read from.
  double Resolve(std::string_view text) const;
  // Resolve(textOf()) for the text a caller reads from a column whose characters are `chars`, as
  // LoadChars packs them; the table remembers what the latest columns of a few texts resolved
  // to. Every column resolved through one table must be read the same way, so that equal
  // characters give equal texts.
  template <typename TextOf>
  double ResolveColumn(std::uint64_t chars, TextOf&& textOf) {
    Slot& slot = slots_[SlotOf(chars, kSlotBits)];
    if (!slot.filled || slot.chars != chars) slot = {chars, Resolve(textOf()), true};
    return slot.density;
  }

  // Resolve(textOf()) for the text a caller reads from a column of any length whose characters
  // are `column`: the table remembers the latest such column and what it resolved to, as the lines
  // of a list name one material over and over. The column must stay as it is while the table lives,
  // and every column must be read the same way, as for ResolveColumn.
  template <typename TextOf>
  double ResolveLastColumn(std::string_view column, TextOf&& textOf) {
    if (!lastColumnFilled_ || column != lastColumn_) {
      lastColumn_ = column;
      lastColumnDensity_ = Resolve(textOf());
      lastColumnFilled_ = true;
    }
    return lastColumnDensity_;
  }

private:
  static constexpr int kSlotBits = 4;
  struct Slot {
    std::uint64_t chars = 0;
    double density = 0.0;
    bool filled = false;
  };
  std::array<Slot, std::size_t{1} << kSlotBits> slots_{};

  std::string_view lastColumn_;
  double lastColumnDensity_ = 0.0;
  bool lastColumnFilled_ = false;

  std::array<std::string_view, kMaterialCount> names_{};
  std::array<double, kMaterialCount> densities_{};
  double densityFactor_ = 0.0;
};

// Writes the name of material `index` into the six density entries of the editors. Nothing is
// recalculated: the entries only feed the next line the user adds.
void SetEditorDensities(AircraftModel& model, int index);

}  // namespace tolvane
