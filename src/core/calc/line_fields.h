#pragma once

#include <cstdint>
#include <string_view>

#include "model/line_formats.h"
#include "model/numbers.h"

namespace tolvane {

// One component line's fields as the calculation reads them, by column. The numeric parse skips
// the blanks before a number and stops at the first character after it, so a field's untrimmed
// text gives the same number as its trimmed text; only the texts compared as a whole (a density,
// the cover flag) are trimmed.
template <std::size_t N>
class LineFields {
public:
  LineFields(std::string_view line, const LineLayout<N>& layout) : line_(line), layout_(layout) {}

  double Number(int field) const { return ParseNumber(Raw(field)); }
  std::int16_t Count(int field) const { return RoundToCount(Number(field)); }
  std::string_view Text(int field) const { return TrimBlanks(Raw(field)); }
  std::string_view Raw(int field) const { return RawField(line_, layout_.fields[static_cast<std::size_t>(field)]); }

private:
  std::string_view line_;
  const LineLayout<N>& layout_;
};

}  // namespace tolvane
