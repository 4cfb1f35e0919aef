#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/component_list.h"
#include "model/line_formats.h"
#include "model/numbers.h"
#include "model/units.h"

namespace tolvane {

// What is kept beside a component line once it has been read: the numbers of its number fields,
// 1 to `count` (after the name, before the density), and one bit a field, set where the field is
// a plain number (IsPlainNumber).
struct KeptReading {
  const double* numbers = nullptr;
  int count = 0;
  std::uint32_t plain = 0;
};

// How many number fields follow a line kind's name before its first field of another kind.
template <typename Editor, std::size_t N>
constexpr int NumberFieldsOf(const LineKind<Editor, N>& kind) {
  int count = 0;
  while (static_cast<std::size_t>(count + 1) < N &&
         kind.fields[static_cast<std::size_t>(count + 1)].quantity != Quantity::Text &&
         kind.fields[static_cast<std::size_t>(count + 1)].quantity != Quantity::Density)
    ++count;
  return count;
}

// One component line's fields as the calculation reads them, by column. The numeric parse skips
// the blanks before a number and stops at the first character after it, so a field's untrimmed
// text gives the same number as its trimmed text; only the texts compared as a whole (a density,
// the cover flag) are trimmed.
//
// The recalculation hands it the cache of the numbers it has read: a field that fits a word and
// lies whole inside the line is looked up there by its characters. With what is kept beside the
// line, its number fields and whether each field is plain are taken from there.
template <std::size_t N>
class LineFields {
public:
  LineFields(std::string_view line, const LineLayout<N>& layout, const NumberCache* numbers = nullptr,
             KeptReading kept = {})
      : line_(line), layout_(layout), numbers_(numbers), kept_(kept) {}

  // Always inline: the compiler would otherwise keep it out of line in the larger readers, where
  // the call costs as much as the look-up.
  [[gnu::always_inline]] double Number(int field) const {
    if (field >= 1 && field <= kept_.count) return kept_.numbers[field - 1];
    return Reading(field).value;
  }
  NumberReading Reading(int field) const {
    if (numbers_ != nullptr)
      if (const auto chars = Chars(field)) return numbers_->Read(*chars, Raw(field));
    return ReadNumberText(Raw(field));
  }
  // The density a material table gives the field's trimmed text.
  double Density(int field, MaterialTable& materials) const {
    const auto text = [&] { return Text(field); };
    if (const auto chars = Chars(field)) return materials.ResolveColumn(*chars, text);
    return materials.ResolveLastColumn(Raw(field), text);
  }
  std::int16_t Count(int field) const { return RoundToCount(Number(field)); }
  // IsPlainNumber of the field's text.
  bool Plain(int field) const {
    if (kept_.numbers != nullptr) return (kept_.plain >> field & 1u) != 0;
    return Reading(field).plain;
  }
  std::string_view Text(int field) const { return TrimBlanks(Raw(field)); }
  std::string_view Raw(int field) const { return RawField(line_, Column(field)); }

private:
  const FieldColumn& Column(int field) const { return layout_.fields[static_cast<std::size_t>(field)]; }
  // The field's characters in a word, where it fits one and lies whole inside the line.
  std::optional<std::uint64_t> Chars(int field) const {
    const FieldColumn& column = Column(field);
    return LoadChars(line_, static_cast<std::size_t>(column.readStart - 1),
                     static_cast<std::size_t>(column.readLength));
  }

  std::string_view line_;
  const LineLayout<N>& layout_;
  const NumberCache* numbers_;
  KeptReading kept_;
};

// Reads line i's fields 1 to N-1: their plain bits, returned, and the numbers of fields 1 to
// `count` into `values`.
template <std::size_t N>
std::uint32_t ReadLineNumbers(std::string_view line, const LineLayout<N>& layout, int count, const NumberCache& numbers,
                              double* values) {
  static_assert(N <= 32, "one bit a field");
  const LineFields<N> fields(line, layout, &numbers);
  std::uint32_t plain = 0;
  for (int f = 1; f < static_cast<int>(N); ++f) {
    const NumberReading reading = fields.Reading(f);
    if (reading.plain) plain |= std::uint32_t{1} << f;
    if (f <= count) values[f - 1] = reading.value;
  }
  return plain;
}

// What is kept beside line i of the list, read and kept first when nothing is (the line is new or
// changed since it was read). `count` is the layout's number fields.
template <std::size_t N>
KeptReading KeptLine(ComponentList& list, int i, const LineLayout<N>& layout, int count, const NumberCache& numbers) {
  if (const double* kept = list.KeptNumbers(i)) return {kept, count, list.KeptWord(i)};
  std::array<double, N> values{};
  const std::uint32_t plain = ReadLineNumbers(list.Line(i), layout, count, numbers, values.data());
  list.KeepNumbers(i, static_cast<std::size_t>(count), plain, values.data());
  return {list.KeptNumbers(i), count, plain};
}

// The same for a reader that changes nothing: what is kept, or else the line read into `values`.
template <std::size_t N>
KeptReading KeptOrRead(const ComponentList& list, int i, const LineLayout<N>& layout, int count,
                       const NumberCache& numbers, std::array<double, N>& values) {
  if (const double* kept = list.KeptNumbers(i)) return {kept, count, list.KeptWord(i)};
  return {values.data(), count, ReadLineNumbers(list.Line(i), layout, count, numbers, values.data())};
}

inline constexpr int kHardwareNumbers = NumberFieldsOf(kHardwareLine);
inline constexpr int kSheetNumbers = NumberFieldsOf(kSheetLine);
inline constexpr int kFormerNumbers = NumberFieldsOf(kFormerLine);
inline constexpr int kSparNumbers = NumberFieldsOf(kSparLine);
inline constexpr int kRibNumbers = NumberFieldsOf(kRibLine);
static_assert(kHardwareNumbers == kHWPos && kSheetNumbers == kSheetThick && kFormerNumbers == kFormThick &&
              kSparNumbers == kSparLength && kRibNumbers == kRibThick);

}  // namespace tolvane
