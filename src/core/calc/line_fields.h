#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "model/line_formats.h"
#include "model/numbers.h"
#include "model/units.h"

namespace tolvane {

// One component line's fields as the calculation reads them, by column. The numeric parse skips
// the blanks before a number and stops at the first character after it, so a field's untrimmed
// text gives the same number as its trimmed text; only the texts compared as a whole (a density,
// the cover flag) are trimmed.
//
// The recalculation hands it the cache of the numbers it has read: a field that fits a word and
// lies whole inside the line is looked up there by its characters.
template <std::size_t N>
class LineFields {
public:
  LineFields(std::string_view line, const LineLayout<N>& layout, const NumberCache* numbers = nullptr)
      : line_(line), layout_(layout), numbers_(numbers) {}

  // Always inline: the compiler would otherwise keep it out of line in the larger readers, where
  // the call costs as much as the look-up.
  [[gnu::always_inline]] double Number(int field) const {
    if (numbers_ != nullptr)
      if (const auto chars = Chars(field)) return numbers_->Parse(*chars, Raw(field));
    return ParseNumber(Raw(field));
  }
  // The density a material table gives the field's trimmed text.
  double Density(int field, MaterialTable& materials) const {
    const auto text = [&] { return Text(field); };
    if (const auto chars = Chars(field)) return materials.ResolveColumn(*chars, text);
    return materials.Resolve(text());
  }
  std::int16_t Count(int field) const { return RoundToCount(Number(field)); }
  // IsPlainNumber of the field's text.
  bool Plain(int field) const {
    if (const auto chars = Chars(field)) return IsPlainNumberChars(*chars, Raw(field).size());
    return IsPlainNumber(Raw(field));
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
};

}  // namespace tolvane
