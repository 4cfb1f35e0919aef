#include "editors/line_copy.h"

#include <array>
#include <span>
#include <string>

#include "app/app.h"
#include "model/line_formats.h"
#include "model/numbers.h"

namespace tolvane {
namespace {

// Gives every entry after the name the field of the same place.
void FillEntries(std::span<TextBox* const> entries, std::span<const std::string_view> fields) {
  for (std::size_t i = 1; i < entries.size(); ++i) entries[i]->SetText(std::string(fields[i]));
}

}  // namespace

// The hardware editor trims the name it copies and beeps when no line is selected.
void CopyHWLine(App& app) {
  FrmDefineHW& e = app.frmDefineHW;
  if (e.lstHWList.ListIndex() < 0) {
    app.host.Beep();
    return;
  }
  const std::string line = e.lstHWList.Text();
  e.tbHWName.SetText(std::string(TrimBlanks(NameOfLine(line))));
  TextBox* const entries[] = {&e.tbHWName, &e.tbHWNum, &e.tbHWWeight, &e.tbHWPos};
  FillEntries(entries, ReadFields(line, kHardwareLayout));
}

// The fuselage, wing and tail editors copy the name untrimmed (15 characters, so that Replace
// rebuilds the same line); they stay silent with no selection, except the rib Copy, which beeps.
void CopySheetLine(App& app) {
  FrmFus& e = app.frmFus;
  if (e.lstFusList.ListIndex() < 0) return;
  const std::string line = e.lstFusList.Text();
  const SheetFields fields = ReadSheetBuffer(line);
  e.tbFusName.SetText(std::string(NameOfLine(line)));
  TextBox* const entries[] = {&e.tbFusName, &e.tbFusNum,    &e.tbFusFront, &e.tbFusback,
                              &e.tbFusFrHt, &e.tbFusBackHt, &e.tbFusThick, &e.tbFusDensity};
  FillEntries(entries, fields);
  e.chCovered.SetValue(fields[kSheetCover] == "C" ? 1 : 0);
}

void CopyFormerLine(App& app) {
  FrmFus& e = app.frmFus;
  if (e.lstFormList.ListIndex() < 0) return;
  const std::string line = e.lstFormList.Text();
  e.tbFormName.SetText(std::string(NameOfLine(line)));
  TextBox* const entries[] = {&e.tbFormName,   &e.tbFormNum,   &e.tbFormPos,    &e.tbFormWidth,
                              &e.tbFormHeight, &e.tbFormThick, &e.tbFormDensity};
  FillEntries(entries, ReadFormerBuffer(line));
}

void CopySparLine(App&, FlyingSurface& s) {
  if (s.lstSparList.ListIndex() < 0) return;
  const std::string line = s.lstSparList.Text();
  s.tbSparName.SetText(std::string(NameOfLine(line)));
  TextBox* const entries[] = {&s.tbSparName,  &s.tbSparNum,    &s.tbSparRootFr, &s.tbSparRootWd, &s.tbSparTipFr,
                              &s.tbSparTipWd, &s.tbSparRootTh, &s.tbSparTipTh,  &s.tbSparLength, &s.tbSparDensity};
  FillEntries(entries, ReadSparBuffer(line));
}

void CopyRibLine(App& app, FlyingSurface& s) {
  if (s.lstRibList.ListIndex() < 0) {
    app.host.Beep();
    return;
  }
  const std::string line = s.lstRibList.Text();
  s.tbRibName.SetText(std::string(NameOfLine(line)));
  TextBox* const entries[] = {&s.tbRibName,  &s.tbRibNum,     &s.tbRibInFr,  &s.tbRibInFrHt,
                              &s.tbRibInMid, &s.tbRibInMidHt, &s.tbRibInBk,  &s.tbRibInBkHt,
                              &s.tbRibOutFr, &s.tbRibOutBk,   &s.tbRibThick, &s.tbRibDensity};
  FillEntries(entries, ReadRibBuffer(line));
}

}  // namespace tolvane
