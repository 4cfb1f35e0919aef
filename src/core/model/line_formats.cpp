#include "model/line_formats.h"

#include "model/numbers.h"

namespace tolvane {
namespace {

// Puts each entry into its field: left-aligned, filled with blanks up to the field's width. An
// entry longer than its field (only a program path can put one there) is cut to the width, so
// that every later field keeps its column.
template <typename Editor, std::size_t N>
std::string BuildLine(Editor& editor, const LineKind<Editor, N>& kind, bool trimEntries) {
  if (kind.named) {
    TextBox& name = editor.*kind.fields[0].entry;
    if (name.Text().empty()) name.SetText(" ");
  }
  std::string line;
  line.reserve(static_cast<std::size_t>(kind.baseLength));
  for (std::size_t i = 0; i < N; ++i) {
    std::string_view text = (editor.*kind.fields[i].entry).Text();
    if ((i > 0 || !kind.named) && trimEntries) text = TrimBlanks(text);
    AppendField(line, text, kind.fields[i].column.width);
  }
  return line;
}

}  // namespace

void AppendField(std::string& line, std::string_view text, int width) {
  const auto columns = static_cast<std::size_t>(width);
  text = text.substr(0, columns);
  line += text;
  line.append(columns - text.size(), ' ');
}

std::string CutColumns(std::string_view line, int from, int to) {
  std::string cut(line.substr(0, static_cast<std::size_t>(from)));
  if (static_cast<std::size_t>(to) < line.size()) cut += line.substr(static_cast<std::size_t>(to));
  return cut;
}

std::string PutColumns(std::string_view line, int from, int replaced, std::string_view block) {
  const auto start = static_cast<std::size_t>(from);
  std::string put(line.substr(0, start));
  put.resize(start, ' ');
  put += block;
  const auto rest = start + static_cast<std::size_t>(replaced);
  if (rest < line.size()) put += line.substr(rest);
  return put;
}

std::string_view ReadField(std::string_view line, const FieldColumn& column) {
  return TrimBlanks(RawField(line, column));
}

SheetFields ReadSheetBuffer(std::string_view line) { return ReadFields(line, kSheetLayout); }
FormerFields ReadFormerBuffer(std::string_view line) { return ReadFields(line, kFormerLayout); }
SparFields ReadSparBuffer(std::string_view line) { return ReadFields(line, kSparLayout); }
RibFields ReadRibBuffer(std::string_view line) { return ReadFields(line, kRibLayout); }
PanelFields ReadPanelBuffer(std::string_view line) { return ReadFields(line, kPanelLayout); }

std::string BuildHWBuffer(FrmDefineHW& e) { return BuildLine(e, kHardwareLine, true); }

std::string BuildSheetBuffer(FrmFus& e) {
  std::string line = BuildLine(e, kSheetLine, true);
  // Greyed (2) counts as not ticked.
  line += e.chCovered.Value() == 1 ? kCoverBlock : std::string_view("      ");
  return line;
}

std::string BuildFormerBuffer(FrmFus& e) { return BuildLine(e, kFormerLine, true); }

std::string BuildSparBuffer(FlyingSurface& s) { return BuildLine(s, kSparLine, !s.IsWing()); }

std::string BuildRibBuffer(FlyingSurface& s) { return BuildLine(s, kRibLine, !s.IsWing()); }

std::string BuildPanelBuffer(FlyingSurface& s) { return BuildLine(s, kPanelLine, true); }

std::string BuildCaseBuffer(FrmAsBuilt& w) { return BuildLine(w, kCaseLine, true); }

std::string_view NameOfLine(std::string_view line) { return line.substr(0, kNameCopyLength); }

}  // namespace tolvane
