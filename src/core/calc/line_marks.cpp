#include "calc/line_marks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <initializer_list>
#include <iterator>
#include <span>
#include <string_view>
#include <utility>

#include "calc/calc_state.h"
#include "calc/line_fields.h"
#include "model/errors.h"
#include "model/line_formats.h"
#include "model/numbers.h"
#include "model/units.h"
#include "model/windows.h"

namespace tolvane {
namespace {

// The wording of every mark; {word} stands for what the mark fills in.
constexpr std::string_view kBelowZero = "{value} is below zero, so the line weighs {weight}";
constexpr std::string_view kMaterialBelowZero = "the density of {value} is below zero, so the line weighs {weight}";
constexpr std::string_view kBehindWeighing =
    "the {front} ({a}) is behind the {back} ({b}), so the line weighs {weight}; positions grow toward the nose";
constexpr std::string_view kWeighsBelowZero = "the line weighs {weight}";
constexpr std::string_view kChordBehind =
    "the {front} ({a}) is behind the {back} ({b}); positions grow toward the nose";
constexpr std::string_view kNoMaterial = "\"{text}\" is neither a number nor a material name and counts as 0";
constexpr std::string_view kNearMaterial = "\"{text}\" is neither a number nor a material name - did you mean {name}?";
constexpr std::string_view kNotPlain = "\"{text}\" is not a plain number and is read as {value}";
constexpr std::string_view kOneLine = "1 line needs a look";
constexpr std::string_view kLines = "{count} lines need a look";

using Parts = std::initializer_list<std::pair<std::string_view, std::string_view>>;

std::string Worded(std::string_view wording, Parts parts) {
  std::string text;
  for (std::size_t i = 0; i < wording.size();) {
    const std::size_t open = wording.find('{', i);
    text += wording.substr(i, open - i);
    if (open == std::string_view::npos) break;
    const std::size_t close = wording.find('}', open);
    const std::string_view word = wording.substr(open + 1, close - open - 1);
    for (const auto& [name, value] : parts)
      if (name == word) text += value;
    i = close + 1;
  }
  return text;
}

// The stretch between two positions of a line, front and back.
struct Span {
  int front;
  int back;
  std::string_view frontWord;
  std::string_view backWord;
  // Checked only on a line that stands for a run of several parts (a count other than 1).
  bool runsOnly = false;
};

// What a line kind's weight is a product of: the fields whose signs it follows, and the spans
// between its positions (the positions themselves may lie anywhere on the axis). A chord is a
// span whose front behind its back is a mistake whatever the line weighs.
struct WeightShape {
  std::span<const int> factors;
  std::span<const Span> spans = {};
  std::span<const Span> chords = {};
};

constexpr int kHWFactors[] = {kHWNum, kHWWeight};
constexpr int kSheetFactors[] = {kSheetNum, kSheetFrontHt, kSheetBackHt, kSheetThick, kSheetDensity};
constexpr Span kSheetSpans[] = {{kSheetFront, kSheetBack, "front", "back"}};
constexpr int kFormerFactors[] = {kFormNum, kFormWidth, kFormHeight, kFormThick, kFormDensity};
constexpr int kRibFactors[] = {kRibNum, kRibInFrHt, kRibInMidHt, kRibInBkHt, kRibThick, kRibDensity};
constexpr Span kRibSpans[] = {{kRibInFr, kRibInMid, "front", "middle"}, {kRibInMid, kRibInBk, "middle", "back"}};
// The outer rib is used only by a run of ribs.
constexpr Span kRibChords[] = {{kRibInFr, kRibInBk, "front", "back"},
                               {kRibOutFr, kRibOutBk, "outer front", "outer back", true}};

// The lists as a builder names them, in the order they are walked.
constexpr std::array<std::string_view, 7> kListNames = {"Hardware",  "Fuselage sheets", "Formers",  "Wing spars",
                                                        "Wing ribs", "Tail spars",      "Tail ribs"};

template <typename Model>
auto ListsOf(Model& model) {
  return std::array{&model.frmDefineHW.lstHWList, &model.frmFus.lstFusList,  &model.frmFus.lstFormList,
                    &model.frmWing.lstSparList,   &model.frmWing.lstRibList, &model.frmTail.lstSparList,
                    &model.frmTail.lstRibList};
}

// A number's first character: what the lenient parse takes a number from, rather than a word.
bool StartsWithNumber(std::string_view text) {
  std::size_t i = text.find_first_not_of(" \t");
  if (i == std::string_view::npos) return false;
  if (text[i] == '-' || text[i] == '+') ++i;
  if (i < text.size() && text[i] == '.') ++i;
  return i < text.size() && number_parse::IsDigit(text[i]);
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The fewest single-character insertions, deletions and changes that turn one text into the
// other, letters compared without their case.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// Every line kind has its count in field 1, after the name.
constexpr int kCountField = 1;

class Marker {
public:
  Marker(const AircraftModel& model, const NumberCache& numbers, std::vector<LineMark>& marks)
      : model_(model), numbers_(numbers), marks_(marks), weightUnit_(ImperialInForce(model) ? " oz" : " gr") {}

  // `trimsLeadingBlanks`: whether the calculation trims a density text at its start as well as
  // at its end (a sheet's density keeps a leading blank and then names no material). The
  // numbers come through the recalculation's cache of the texts it has just read, so that a line
  // it walked is not parsed a second time.
  // The layout is the kind's columns as the calculation reads them (a sheet's has its cover flag
  // besides).
  template <typename Editor, std::size_t N, std::size_t ReadFields>
  void MarkList(std::string_view name, const ComponentList& list, const LineKind<Editor, N>& kind,
                const LineLayout<ReadFields>& layout, const LineResults& results, const WeightShape& shape,
                bool trimsLeadingBlanks = true) {
    // The fields whose plainness matters: all but the texts.
    std::uint32_t numbered = 0;
    for (std::size_t f = 0; f < N; ++f)
      if (kind.fields[f].quantity != Quantity::Text) numbered |= std::uint32_t{1} << f;
    const int numberFields = NumberFieldsOf(kind);
    std::array<double, ReadFields> values{};
    for (int i = 0; i < list.ListCount(); ++i) {
      const std::string_view line = list.Line(i);
      const KeptReading kept = KeptOrRead(list, i, layout, numberFields, numbers_, values);
      const LineFields<ReadFields> fields(line, layout, &numbers_, kept);
      const auto field = [&](int f) -> const LineField<Editor>& { return kind.fields[static_cast<std::size_t>(f)]; };
      const auto text = [&](int f) { return TrimBlanks(RawField(line, field(f).column)); };
      const auto densityText = [&](int f) {
        const std::string_view raw = RawField(line, field(f).column);
        return trimsLeadingBlanks ? TrimBlanks(raw) : TrimTrailingBlanks(raw);
      };
      const auto mark = [&](int f, std::string reason) {
        marks_.push_back({std::string(name), i, field(f).caption, std::move(reason)});
      };

      // Blanks around a number leave it plain, so the untrimmed field tells; only a field that is
      // not a plain number is trimmed to be named.
      for (std::uint32_t notPlain = numbered & ~kept.plain; notPlain != 0; notPlain &= notPlain - 1) {
        const int f = std::countr_zero(notPlain);
        const Quantity quantity = field(f).quantity;
        const std::string_view t = quantity == Quantity::Density ? densityText(f) : text(f);
        if (quantity == Quantity::Density && IsMaterialName(t)) continue;
        if (quantity == Quantity::Density && !StartsWithNumber(t))
          mark(f, NoMaterialReason(t));
        else
          mark(f, Worded(kNotPlain, {{"text", t}, {"value", FormatPlain(ParseNumber(t))}}));
      }

      bool behind = false;
      for (const Span& chord : shape.chords) {
        if (chord.runsOnly && RoundedCount(fields) == 1) continue;
        if (!(fields.Number(chord.front) < fields.Number(chord.back))) continue;
        const std::string_view a = text(chord.front);
        const std::string_view b = text(chord.back);
        mark(chord.front,
             Worded(kChordBehind, {{"front", chord.frontWord}, {"a", a}, {"back", chord.backWord}, {"b", b}}));
        behind = true;
      }

      const auto index = static_cast<std::size_t>(i);
      if (behind || index >= results.weights.size() || !(results.weights[index] < 0.0)) continue;
      const std::string weight = FormatFixed(results.weights[index], 2) + std::string(weightUnit_);
      const auto [f, reason] = WhyBelowZero(
          shape, weight, [&](int k) { return field(k).quantity == Quantity::Density ? densityText(k) : text(k); });
      mark(f, reason);
    }
  }

private:
  // Whether a density text names a material; a list names the same few materials over and over,
  // so the last text that did is remembered (the lines do not change while they are marked).
  bool IsMaterialName(std::string_view text) {
    if (remembersMaterial_ && text == lastMaterialName_) return true;
    if (!Material(text)) return false;
    lastMaterialName_ = text;
    remembersMaterial_ = true;
    return true;
  }

  // The material slot a density text names, the later slot first as in the calculation.
  const TextBox* Material(std::string_view text) const {
    const FrmTolvaneMain& main = model_.frmTolvaneMain;
    for (std::size_t slot = kMaterialCount; slot-- > 0;)
      if (text == main.rdDensity1[slot].Caption()) return &main.tbDensityValue[slot];
    return nullptr;
  }

  // Offers the material name nearest the text, when it is near enough to be a slip of the keys.
  std::string NoMaterialReason(std::string_view text) const {
    const std::string* nearest = nullptr;
    std::size_t best = 0;
    for (const OptionButton& material : model_.frmTolvaneMain.rdDensity1) {
      const std::string& name = material.Caption();
      if (TrimBlanks(name).empty()) continue;
      const std::size_t distance = EditDistance(text, name);
      if (distance <= std::max<std::size_t>(1, name.size() / 2) && (!nearest || distance < best)) {
        nearest = &name;
        best = distance;
      }
    }
    if (!nearest) return Worded(kNoMaterial, {{"text", text}});
    return Worded(kNearMaterial, {{"text", text}, {"name", *nearest}});
  }

  template <std::size_t N>
  static std::int16_t RoundedCount(const LineFields<N>& fields) {
    try {
      return fields.Count(kCountField);
    } catch (const Failure&) {
      return 0;
    }
  }

  // The field to blame for a weight below zero: the first factor below zero, or else the first
  // span whose front is behind its back, or else the line as a whole (its name).
  template <typename TextOf>
  std::pair<int, std::string> WhyBelowZero(const WeightShape& shape, const std::string& weight, TextOf&& textOf) const {
    for (int f : shape.factors) {
      const std::string_view t = textOf(f);
      if (const TextBox* density = Material(t)) {
        if (ParseNumber(density->Text()) < 0.0)
          return {f, Worded(kMaterialBelowZero, {{"value", t}, {"weight", weight}})};
      } else if (ParseNumber(t) < 0.0) {
        return {f, Worded(kBelowZero, {{"value", t}, {"weight", weight}})};
      }
    }
    for (const Span& span : shape.spans) {
      const std::string_view a = textOf(span.front);
      const std::string_view b = textOf(span.back);
      if (ParseNumber(a) < ParseNumber(b))
        return {span.front,
                Worded(kBehindWeighing,
                       {{"front", span.frontWord}, {"a", a}, {"back", span.backWord}, {"b", b}, {"weight", weight}})};
    }
    return {0, Worded(kWeighsBelowZero, {{"weight", weight}})};
  }

  const AircraftModel& model_;
  const NumberCache& numbers_;
  std::vector<LineMark>& marks_;
  std::string_view weightUnit_;
  std::string_view lastMaterialName_;
  bool remembersMaterial_ = false;
};

}  // namespace

namespace {

// The marks of list `l` of ListsOf.
std::vector<LineMark> MarksOfList(const AircraftModel& model, const CalcState& calc, std::size_t l) {
  std::vector<LineMark> marks;
  Marker marker(model, calc.numbers, marks);
  const ComponentList& list = *ListsOf(model)[l];
  const std::string_view name = kListNames[l];
  switch (l) {
    case 0: marker.MarkList(name, list, kHardwareLine, kHardwareLayout, calc.hardware, {kHWFactors}); break;
    // A sheet's density keeps a leading blank, as the calculation reads it.
    case 1:
      marker.MarkList(name, list, kSheetLine, kSheetLayout, calc.sheets, {kSheetFactors, kSheetSpans}, false);
      break;
    case 2: marker.MarkList(name, list, kFormerLine, kFormerLayout, calc.formers, {kFormerFactors}); break;
    // A spar weighs its size whatever the signs of its entries.
    case 3: marker.MarkList(name, list, kSparLine, kSparLayout, calc.wing.spars, {}); break;
    case 4:
      marker.MarkList(name, list, kRibLine, kRibLayout, calc.wing.ribs, {kRibFactors, kRibSpans, kRibChords});
      break;
    case 5: marker.MarkList(name, list, kSparLine, kSparLayout, calc.tail.spars, {}); break;
    default:
      marker.MarkList(name, list, kRibLine, kRibLayout, calc.tail.ribs, {kRibFactors, kRibSpans, kRibChords});
      break;
  }
  return marks;
}

std::array<const ListMemory*, kListNames.size()> MemoriesOf(const CalcState& calc) {
  const CalcMemory& m = calc.memory;
  return {&m.hardware, &m.sheets, &m.formers, &m.wing.spars, &m.wing.ribs, &m.tail.spars, &m.tail.ribs};
}

}  // namespace

std::vector<LineMark> FindLineMarks(const AircraftModel& model, const CalcState& calc) {
  std::vector<LineMark> marks;
  for (std::size_t l = 0; l < kListNames.size(); ++l) {
    std::vector<LineMark> ofList = MarksOfList(model, calc, l);
    marks.insert(marks.end(), std::make_move_iterator(ofList.begin()), std::make_move_iterator(ofList.end()));
  }
  return marks;
}

std::string MarkText(const LineMark& mark) {
  return mark.list + ", line " + std::to_string(mark.line + 1) + ", " + mark.field + ": " + mark.reason;
}

std::string MarkedLinesText(std::size_t lines) {
  if (lines == 0) return {};
  if (lines == 1) return std::string(kOneLine);
  return Worded(kLines, {{"count", std::to_string(lines)}});
}

// A list whose walk the recalculation replayed has the marks it had: they follow from its lines
// and the walk's inputs alone, and the weights the units are told in. A list that the run did not
// come to (it failed before) has results of its own, and its marks are worked out from them.
void ShowLineMarks(AircraftModel& model, CalcState& calc) {
  const bool imperial = ImperialInForce(model);
  const auto lists = ListsOf(model);
  const auto memories = MemoriesOf(calc);
  std::size_t lines = 0;
  for (std::size_t l = 0; l < lists.size(); ++l) {
    const ListMemory& memory = *memories[l];
    CalcState::MarkedWalk& shown = calc.markedWalks[l];
    const bool fromMemory = memory.held && memory.run == calc.memory.runs;
    if (!fromMemory || !shown.held || shown.generation != memory.generation || shown.imperial != imperial) {
      // One entry a line, its marks one a line of the text.
      std::vector<std::pair<int, std::string>> reasons;
      for (const LineMark& mark : MarksOfList(model, calc, l)) {
        const std::string said = mark.field + ": " + mark.reason;
        if (!reasons.empty() && reasons.back().first == mark.line)
          reasons.back().second += "\n" + said;
        else
          reasons.emplace_back(mark.line, said);
      }
      lists[l]->lineMarks = std::move(reasons);
      shown = {fromMemory, memory.generation, imperial};
    }
    lines += lists[l]->lineMarks.Value().size();
  }
  model.frmTolvaneMain.lbMarks.SetCaption(MarkedLinesText(lines));
}

}  // namespace tolvane
