#include "model/line_formats.h"

#include "model/numbers.h"
#include "model/windows.h"

namespace tolvane {
namespace {

// Puts each entry into its field: left-aligned, filled with blanks up to the field's width. An
// entry longer than its field (only a program path can put one there) is cut to the width, so
// that every later field keeps its column.
template <std::size_t N>
std::string BuildLine(const LineLayout<N>& layout, std::span<TextBox* const> entries, bool trimEntries) {
  if (entries[0]->Text().empty()) entries[0]->SetText(" ");
  std::string line;
  line.reserve(static_cast<std::size_t>(layout.baseLength));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::string_view text = entries[i]->Text();
    if (i > 0 && trimEntries) text = TrimBlanks(text);
    const auto width = static_cast<std::size_t>(layout.fields[i].width);
    text = text.substr(0, width);
    line += text;
    line.append(width - text.size(), ' ');
  }
  return line;
}

}  // namespace

std::string_view ReadField(std::string_view line, const FieldColumn& column) {
  return TrimBlanks(RawField(line, column));
}

SheetFields ReadSheetBuffer(std::string_view line) { return ReadFields(line, kSheetLayout); }
FormerFields ReadFormerBuffer(std::string_view line) { return ReadFields(line, kFormerLayout); }
SparFields ReadSparBuffer(std::string_view line) { return ReadFields(line, kSparLayout); }
RibFields ReadRibBuffer(std::string_view line) { return ReadFields(line, kRibLayout); }

std::string BuildHWBuffer(FrmDefineHW& e) {
  TextBox* const entries[] = {&e.tbHWName, &e.tbHWNum, &e.tbHWWeight, &e.tbHWPos};
  return BuildLine(kHardwareLayout, entries, true);
}

std::string BuildSheetBuffer(FrmFus& e) {
  TextBox* const entries[] = {&e.tbFusName, &e.tbFusNum,    &e.tbFusFront, &e.tbFusback,
                              &e.tbFusFrHt, &e.tbFusBackHt, &e.tbFusThick, &e.tbFusDensity};
  std::string line = BuildLine(kSheetLayout, entries, true);
  // Greyed (2) counts as not ticked.
  line += e.chCovered.Value() == 1 ? kCoverBlock : std::string_view("      ");
  return line;
}

std::string BuildFormerBuffer(FrmFus& e) {
  TextBox* const entries[] = {&e.tbFormName,   &e.tbFormNum,   &e.tbFormPos,    &e.tbFormWidth,
                              &e.tbFormHeight, &e.tbFormThick, &e.tbFormDensity};
  return BuildLine(kFormerLayout, entries, true);
}

std::string BuildSparBuffer(FlyingSurface& s) {
  TextBox* const entries[] = {&s.tbSparName,  &s.tbSparNum,    &s.tbSparRootFr, &s.tbSparRootWd, &s.tbSparTipFr,
                              &s.tbSparTipWd, &s.tbSparRootTh, &s.tbSparTipTh,  &s.tbSparLength, &s.tbSparDensity};
  return BuildLine(kSparLayout, entries, !s.IsWing());
}

std::string BuildRibBuffer(FlyingSurface& s) {
  TextBox* const entries[] = {&s.tbRibName,  &s.tbRibNum,     &s.tbRibInFr,  &s.tbRibInFrHt,
                              &s.tbRibInMid, &s.tbRibInMidHt, &s.tbRibInBk,  &s.tbRibInBkHt,
                              &s.tbRibOutFr, &s.tbRibOutBk,   &s.tbRibThick, &s.tbRibDensity};
  return BuildLine(kRibLayout, entries, !s.IsWing());
}

std::string_view NameOfLine(std::string_view line) { return line.substr(0, kNameCopyLength); }

}  // namespace tolvane
