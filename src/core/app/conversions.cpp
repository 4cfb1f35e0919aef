#include "app/conversions.h"

#include <cmath>

#include "app/app.h"
#include "model/numbers.h"

namespace tolvane {
namespace {

constexpr int kFieldWidth = 8;
constexpr std::string_view kPattern = "0.00";
constexpr std::string_view kConvertedAlignment = "r";
constexpr std::string_view kDensityAlignment = "l";

// Inches to centimetres and ounces to grams; the area and volume factors follow from them.
constexpr double kCmPerInch = 2.54;
constexpr double kGramsPerOunce = 28.3495;
constexpr double kInchesPerYard = 36.0;
constexpr double kInchesPerFoot = 12.0;
constexpr double kOuncesPerPound = 16.0;
constexpr double kSqCmPerSqMetre = 10000.0;
constexpr double kCuCmPerCuMetre = 1000000.0;
constexpr double kGramsPerKilogram = 1000.0;

// The number of right-hand units in one left-hand unit, row by row, evaluated left to right.
std::array<double, 4> MakeConvFactor() {
  std::array<double, 4> f{};
  f[0] = kCmPerInch;
  f[1] = kGramsPerOunce;
  f[2] = f[1] / kInchesPerYard / kInchesPerYard / f[0] / f[0] * kSqCmPerSqMetre;
  f[3] = f[1] / kInchesPerFoot / kInchesPerFoot / kInchesPerFoot * kOuncesPerPound / f[0] / f[0] / f[0] *
         kCuCmPerCuMetre / kGramsPerKilogram;
  return f;
}

// Writes a converted value into the opposite box. A value too large for a double (a typed number
// of hundreds of digits) has no text to show: the box keeps what it held.
void ShowConverted(TextBox& box, double value) {
  if (std::isfinite(value)) box.SetText(FormatField(value, kFieldWidth, kPattern, kConvertedAlignment));
}

}  // namespace

void CalcSampleDensity(App& app) {
  FrmConversions& conv = app.model.frmConversions;
  const double volume = ParseNumber(conv.tbCalcDens[0].Text()) * ParseNumber(conv.tbCalcDens[1].Text()) *
                        ParseNumber(conv.tbCalcDens[2].Text());
  if (!(volume > 0)) return;
  const double weight = ParseNumber(conv.tbCalcDens[3].Text());
  // Ounces per cubic inch to pounds per cubic foot, or grams per cubic cm to kg per cubic metre.
  const double density = weight / volume / app.model.DensityFactor;
  if (std::isfinite(density)) conv.lbDensity.SetCaption(FormatField(density, kFieldWidth, kPattern, kDensityAlignment));
}

void WireConversions(App& app) {
  app.model.frmConversions.ConvFactor = MakeConvFactor();
  FrmConversions& conv = app.model.frmConversions;
  // Only the box the user is in drives its row: writing the result into the opposite box changes
  // that box, whose own change handling then sees the flag pointing at the other side.
  for (std::size_t i = 0; i < conv.tbLeft.size(); ++i) {
    TextBox& left = conv.tbLeft[i];
    TextBox& right = conv.tbRight[i];
    left.onFocus = [&app] { app.model.frmConversions.LeftIsSource = true; };
    right.onFocus = [&app] { app.model.frmConversions.LeftIsSource = false; };
    left.onChange = [&app, &left, &right, i] {
      if (app.model.frmConversions.LeftIsSource)
        ShowConverted(right, ParseNumber(left.Text()) * app.model.frmConversions.ConvFactor[i]);
    };
    right.onChange = [&app, &left, &right, i] {
      if (!app.model.frmConversions.LeftIsSource)
        ShowConverted(left, ParseNumber(right.Text()) / app.model.frmConversions.ConvFactor[i]);
    };
  }
  for (TextBox& input : conv.tbCalcDens) input.onChange = [&app] { CalcSampleDensity(app); };
  conv.cmdHide.onClick = [&conv] { conv.frm.Hide(); };
}

}  // namespace tolvane
