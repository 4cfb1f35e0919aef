#pragma once

#include <array>
#include <string_view>

#include "app/app.h"
#include "model/line_formats.h"

namespace tolvane {

// Appends component lines as an editor's Add builds them, from entry texts given in the order of
// the line's fields (the name first). Nothing is recalculated.

template <std::size_t N>
void SetEntries(const std::array<TextBox*, N>& entries, const std::array<std::string_view, N>& texts) {
  for (std::size_t i = 0; i < N; ++i) entries[i]->SetText(std::string(texts[i]));
}

inline void AppendHardware(App& app, const std::array<std::string_view, kHWFieldCount>& texts) {
  FrmDefineHW& e = app.model.frmDefineHW;
  SetEntries<kHWFieldCount>({&e.tbHWName, &e.tbHWNum, &e.tbHWWeight, &e.tbHWPos}, texts);
  e.lstHWList.AddItem(BuildHWBuffer(e));
}

inline void AppendFormer(App& app, const std::array<std::string_view, kFormFieldCount>& texts) {
  FrmFus& e = app.model.frmFus;
  SetEntries<kFormFieldCount>(
      {&e.tbFormName, &e.tbFormNum, &e.tbFormPos, &e.tbFormWidth, &e.tbFormHeight, &e.tbFormThick, &e.tbFormDensity},
      texts);
  e.lstFormList.AddItem(BuildFormerBuffer(e));
}

// The sheet's fields without its cover flag, which is the check box.
inline constexpr std::size_t kSheetEntryCount = kSheetFieldCount - 1;

inline void AppendSheet(App& app, const std::array<std::string_view, kSheetEntryCount>& texts, bool covered) {
  FrmFus& e = app.model.frmFus;
  SetEntries<kSheetEntryCount>({&e.tbFusName, &e.tbFusNum, &e.tbFusFront, &e.tbFusback, &e.tbFusFrHt, &e.tbFusBackHt,
                                &e.tbFusThick, &e.tbFusDensity},
                               texts);
  e.chCovered.SetValue(covered ? 1 : 0);
  e.lstFusList.AddItem(BuildSheetBuffer(e));
}

inline void AppendSpar(FlyingSurface& s, const std::array<std::string_view, kSparFieldCount>& texts) {
  SetEntries<kSparFieldCount>({&s.tbSparName, &s.tbSparNum, &s.tbSparRootFr, &s.tbSparRootWd, &s.tbSparTipFr,
                               &s.tbSparTipWd, &s.tbSparRootTh, &s.tbSparTipTh, &s.tbSparLength, &s.tbSparDensity},
                              texts);
  s.lstSparList.AddItem(BuildSparBuffer(s));
}

inline void AppendRib(FlyingSurface& s, const std::array<std::string_view, kRibFieldCount>& texts) {
  SetEntries<kRibFieldCount>(
      {&s.tbRibName, &s.tbRibNum, &s.tbRibInFr, &s.tbRibInFrHt, &s.tbRibInMid, &s.tbRibInMidHt, &s.tbRibInBk,
       &s.tbRibInBkHt, &s.tbRibOutFr, &s.tbRibOutBk, &s.tbRibThick, &s.tbRibDensity},
      texts);
  s.lstRibList.AddItem(BuildRibBuffer(s));
}

}  // namespace tolvane
