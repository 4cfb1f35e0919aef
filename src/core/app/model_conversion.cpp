#include "app/model_conversion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/app.h"
#include "app/unit_switch.h"
#include "model/line_formats.h"
#include "model/numbers.h"
#include "model/units.h"

namespace tolvane {
namespace {

constexpr int kSignificantDigits = 4;
// More decimals than this add nothing a field of the program can show.
constexpr int kMostDecimals = 12;

constexpr std::string_view kConvertTitle = "Convert Model";
constexpr std::string_view kUnfitHeading =
    "These numbers could not be written in their columns with 4 significant digits and were written as "
    "closely as the columns allow:";

// The digits that carry the value: from the first one that is not zero.
int SignificantDigits(std::string_view text) {
  int digits = 0;
  bool started = false;
  for (char c : text) {
    if (c < '0' || c > '9') continue;
    started = started || c != '0';
    if (started) ++digits;
  }
  return digits;
}

std::string WithoutTrailingZeros(std::string text) {
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

// The nearest value of a field of `width` characters to one too large for it: all nines.
// The sign and the nines are appended to one string: GCC 12 at -O3 takes the insert that
// "-" + nines makes for an overlapping copy (-Wrestrict) where there is none.
std::string LargestThatFits(double value, int width) {
  const int digits = value < 0 ? width - 1 : width;
  std::string text(value < 0 ? "-" : "");
  text.append(static_cast<std::size_t>(std::max(digits, 1)), '9');
  return text;
}

// Converts from the units in force into the other system.
class Converter {
public:
  static bool Converted(Quantity quantity) {
    return quantity == Quantity::Length || quantity == Quantity::Weight || quantity == Quantity::Density;
  }

  Converter(App& app, bool toMetric) : app_(app), toMetric_(toMetric) {}

  double Convert(double value, Quantity quantity) const {
    const double factor = quantity == Quantity::Length   ? app_.model.frmConversions.ConvFactor[0]
                          : quantity == Quantity::Weight ? app_.model.frmConversions.ConvFactor[1]
                                                         : kDensitySwitchFactor;
    return toMetric_ ? value * factor : value / factor;
  }

  // Every number in the columns of a line kind that hold a length, a weight or a density, in each
  // line of the list and in the editor's entries for the next line. A number read as 0 (an empty
  // column, a material name) is the same in both systems and stays as it is written.
  template <typename Editor, std::size_t N>
  void ConvertLines(Editor& editor, ComponentList& list, const LineKind<Editor, N>& kind, std::string_view what) {
    for (int i = 0; i < list.ListCount(); ++i) {
      std::string line = list.Line(i);
      bool changed = false;
      bool precise = true;
      for (const LineField<Editor>& field : kind.fields) {
        if (!Converted(field.quantity)) continue;
        const FieldColumn& column = field.column;
        const double value = ParseNumber(RawField(line, column));
        if (value == 0.0 || !std::isfinite(value)) continue;
        const FittedNumber fitted =
            FitNumber(Convert(value, field.quantity), std::min(column.width, column.readLength));
        std::string text = fitted.text;
        text.resize(static_cast<std::size_t>(column.width), ' ');
        const auto start = static_cast<std::size_t>(column.start - 1);
        if (line.size() < start + text.size()) line.resize(start + text.size(), ' ');
        line.replace(start, text.size(), text);
        changed = true;
        precise = precise && fitted.precise;
      }
      if (changed) list.ReplaceItem(static_cast<std::int16_t>(i), std::move(line));
      if (!precise) unfit_.push_back(std::string(what) + ", line " + std::to_string(i + 1));
    }
    for (const LineField<Editor>& field : kind.fields)
      if (Converted(field.quantity))
        ConvertBox(editor.*field.entry, std::string(what) + " entry " + field.caption, field.quantity);
  }

  void ConvertBox(TextBox& box, std::string_view what, Quantity quantity = Quantity::Length) {
    const double value = ParseNumber(box.Text());
    if (value == 0.0 || !std::isfinite(value)) return;
    const FittedNumber fitted = FitNumber(Convert(value, quantity), box.MaxLength());
    box.SetText(fitted.text);
    if (!fitted.precise) unfit_.emplace_back(what);
  }

  const std::vector<std::string>& Unfit() const { return unfit_; }

private:
  App& app_;
  bool toMetric_;
  std::vector<std::string> unfit_;
};

void ConvertSurface(Converter& converter, FlyingSurface& s) {
  const std::string name = s.IsWing() ? "Wing" : "Tail";
  converter.ConvertLines(s, s.lstSparList, kSparLine, name + " spars");
  converter.ConvertLines(s, s.lstRibList, kRibLine, name + " ribs");
  for (auto [box, label] : {std::pair{&s.tbRef, &s.lbRef},
                            {&s.tbLen, &s.lbLen},
                            {&s.tbRootWd, &s.lbRootWd},
                            {&s.tbTipFr, &s.lbTipFr},
                            {&s.tbTipWd, &s.lbTipWd}})
    converter.ConvertBox(*box, name + " " + label->Caption());
}

}  // namespace

FittedNumber FitNumber(double value, int width) {
  const std::string exact = FormatPlain(value);
  std::string best;
  for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
    // Zeros after the point count as digits of precision ("1.000" has four) and are then dropped.
    const std::string fixed = FormatFixed(value, decimals);
    std::string text = WithoutTrailingZeros(fixed);
    const bool fits = width <= 0 || static_cast<int>(text.size()) <= width;
    if (SignificantDigits(fixed) >= kSignificantDigits || text == exact) {
      if (fits) return {std::move(text), true};
      break;
    }
    if (fits) best = std::move(text);
  }
  if (best.empty()) best = LargestThatFits(value, width);
  return {best, false};
}

void ConvertModelUnits(App& app) {
  const bool toMetric = ImperialInForce(app.model);
  const std::string question = std::string("Convert every dimension and weight of this model to ") +
                               (toMetric ? "metric" : "Imperial") + " units?";
  if (app.host.MessageBox(std::string(kConvertTitle), question, Buttons::OKCancel) != Answer::OK) return;

  const UndoHistory::Action action(&app.history, toMetric ? "Convert to Metric" : "Convert to Imperial");
  Converter converter(app, toMetric);
  converter.ConvertLines(app.model.frmDefineHW, app.model.frmDefineHW.lstHWList, kHardwareLine, "Hardware");
  converter.ConvertLines(app.model.frmFus, app.model.frmFus.lstFusList, kSheetLine, "Fuselage sheets");
  converter.ConvertLines(app.model.frmFus, app.model.frmFus.lstFormList, kFormerLine, "Formers");
  ConvertSurface(converter, app.model.frmWing);
  ConvertSurface(converter, app.model.frmTail);
  converter.ConvertBox(app.model.frmFus.tbRefPos, "Fuselage " + app.model.frmFus.lbRefPos.Caption());
  // The switch converts the material densities and the coverings and recalculates.
  (toMetric ? app.model.frmTolvaneMain.rdMetric : app.model.frmTolvaneMain.rdImperial).Select();

  if (converter.Unfit().empty()) return;
  std::string message(kUnfitHeading);
  for (const std::string& where : converter.Unfit()) message += "\n" + where;
  app.host.MessageBox(std::string(kConvertTitle), message, Buttons::OK);
}

void WireModelConversion(App& app) {
  FrmTolvaneMain& main = app.model.frmTolvaneMain;
  main.mnuConvertUnits.onClick = [&app] { ConvertModelUnits(app); };
  // The caption names the system the model would be converted to.
  main.rdImperial.Subscribe([&main] {
    main.mnuConvertUnits.SetCaption(main.rdImperial.Selected() ? "Convert Model to Metric"
                                                               : "Convert Model to Imperial");
  });
}

}  // namespace tolvane
