#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace tolvane {

struct FrmDefineHW;
struct FrmFus;
struct FlyingSurface;
class TextBox;

// One field of a fixed-column line: where the builder writes it and where the readers take it.
// Columns are numbered from 1.
struct FieldColumn {
  int start;
  int width;
  int readStart;
  int readLength;
};

// The column table of one line kind. Field 0 is the name.
template <std::size_t N>
struct LineLayout {
  int baseLength;
  std::array<FieldColumn, N> fields;
};

enum HWField { kHWName, kHWNum, kHWWeight, kHWPos, kHWFieldCount };
enum SheetField {
  kSheetName,
  kSheetNum,
  kSheetFront,
  kSheetBack,
  kSheetFrontHt,
  kSheetBackHt,
  kSheetThick,
  kSheetDensity,
  kSheetCover,
  kSheetFieldCount
};
enum FormerField { kFormName, kFormNum, kFormPos, kFormWidth, kFormHeight, kFormThick, kFormDensity, kFormFieldCount };
enum SparField {
  kSparName,
  kSparNum,
  kSparRootFr,
  kSparRootWd,
  kSparTipFr,
  kSparTipWd,
  kSparRootTh,
  kSparTipTh,
  kSparLength,
  kSparDensity,
  kSparFieldCount
};
enum RibField {
  kRibName,
  kRibNum,
  kRibInFr,
  kRibInFrHt,
  kRibInMid,
  kRibInMidHt,
  kRibInBk,
  kRibInBkHt,
  kRibOutFr,
  kRibOutBk,
  kRibThick,
  kRibDensity,
  kRibFieldCount
};

inline constexpr LineLayout<kHWFieldCount> kHardwareLayout{
    39, {{{1, 16, 1, 15}, {17, 5, 17, 4}, {22, 9, 22, 8}, {31, 9, 31, 8}}}};

// The density is read 9 long, taking in the blank that opens the cover block; the cover block
// " C    " is six columns from 75, so its flag stands in column 76.
inline constexpr LineLayout<kSheetFieldCount> kSheetLayout{80,
                                                           {{{1, 16, 1, 15},
                                                             {17, 5, 17, 4},
                                                             {22, 9, 22, 8},
                                                             {31, 9, 31, 8},
                                                             {40, 9, 40, 8},
                                                             {49, 9, 49, 8},
                                                             {58, 9, 58, 8},
                                                             {67, 8, 67, 9},
                                                             {75, 6, 76, 1}}}};

inline constexpr LineLayout<kFormFieldCount> kFormerLayout{
    66,
    {{{1, 16, 1, 15}, {17, 5, 17, 4}, {22, 9, 22, 8}, {31, 9, 31, 8}, {40, 9, 40, 8}, {49, 9, 49, 8}, {58, 9, 58, 8}}}};

inline constexpr LineLayout<kSparFieldCount> kSparLayout{84,
                                                         {{{1, 16, 1, 15},
                                                           {17, 4, 17, 4},
                                                           {21, 8, 21, 7},
                                                           {29, 8, 29, 7},
                                                           {37, 8, 37, 7},
                                                           {45, 8, 45, 7},
                                                           {53, 8, 53, 7},
                                                           {61, 8, 61, 7},
                                                           {69, 8, 69, 7},
                                                           {77, 8, 77, 8}}}};

// The rib count is 4 wide and its entry takes 4 characters, so a four-character count runs
// straight into the inner front position; reading by column is unaffected.
inline constexpr LineLayout<kRibFieldCount> kRibLayout{91,
                                                       {{{1, 16, 1, 15},
                                                         {17, 4, 17, 4},
                                                         {21, 7, 21, 7},
                                                         {28, 7, 28, 7},
                                                         {35, 7, 35, 7},
                                                         {42, 7, 42, 7},
                                                         {49, 7, 49, 7},
                                                         {56, 7, 56, 7},
                                                         {63, 7, 63, 7},
                                                         {70, 7, 70, 7},
                                                         {77, 7, 77, 7},
                                                         {84, 8, 84, 8}}}};

// The covering line is a single blank before its contribution columns.
inline constexpr int kCoverBaseLength = 1;
inline constexpr std::string_view kCoverBlock = " C    ";
inline constexpr int kNameCopyLength = 15;

// The characters of a field as read (past the end of the line: fewer or none), untrimmed. Inline:
// the recalculation reads every field of every line through it.
inline std::string_view RawField(std::string_view line, const FieldColumn& column) {
  const auto start = static_cast<std::size_t>(column.readStart - 1);
  if (start >= line.size()) return {};
  return line.substr(start, static_cast<std::size_t>(column.readLength));
}
// The same, trimmed of blanks at both ends.
std::string_view ReadField(std::string_view line, const FieldColumn& column);

template <std::size_t N>
std::array<std::string_view, N> ReadFields(std::string_view line, const LineLayout<N>& layout) {
  std::array<std::string_view, N> fields;
  for (std::size_t i = 0; i < N; ++i) fields[i] = ReadField(line, layout.fields[i]);
  return fields;
}

// The readers: every field of the line, trimmed, indexed by the kind's field enum (the name too,
// which the calculation does not use). The views point into `line`.
using SheetFields = std::array<std::string_view, kSheetFieldCount>;
using FormerFields = std::array<std::string_view, kFormFieldCount>;
using SparFields = std::array<std::string_view, kSparFieldCount>;
using RibFields = std::array<std::string_view, kRibFieldCount>;
SheetFields ReadSheetBuffer(std::string_view line);
FormerFields ReadFormerBuffer(std::string_view line);
SparFields ReadSparBuffer(std::string_view line);
RibFields ReadRibBuffer(std::string_view line);

// The builders take their editor's entry fields. An empty name entry is first set to a single
// blank; the name goes in as typed, every other entry trimmed at both ends (the wing editor keeps
// its entries as typed).
std::string BuildHWBuffer(FrmDefineHW& editor);
std::string BuildSheetBuffer(FrmFus& editor);
std::string BuildFormerBuffer(FrmFus& editor);
std::string BuildSparBuffer(FlyingSurface& surface);
std::string BuildRibBuffer(FlyingSurface& surface);

// The first 15 characters of a line, where the editors' Copy takes the name from.
std::string_view NameOfLine(std::string_view line);

}  // namespace tolvane
