#include "app/control_registry.h"

#include "app/app.h"
#include "app/balance_window.h"
#include "model/line_formats.h"

namespace tolvane {
namespace {

using LabelEntry = std::pair<const char*, Label*>;
using BoxEntry = std::pair<const char*, TextBox*>;

// The entry fields of a line kind, under their window's prefix.
template <typename Editor, std::size_t N>
std::array<BoxEntry, N> Entries(Editor& editor, const LineKind<Editor, N>& kind) {
  std::array<BoxEntry, N> entries;
  for (std::size_t i = 0; i < N; ++i) entries[i] = {kind.fields[i].name, &(editor.*kind.fields[i].entry)};
  return entries;
}

}  // namespace

std::string Indexed(std::string_view name, std::size_t index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

void ControlRegistry::Add(std::string name, ControlRef control) { controls_.emplace(std::move(name), control); }

const ControlRef* ControlRegistry::Find(std::string_view name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : &found->second;
}

ControlRegistry::ControlRegistry(App& app) {
  {
    FrmTolvaneMain& w = app.model.frmTolvaneMain;
    const std::string p = "frmTolvaneMain.";
    Add("frmTolvaneMain", &w.frm);
    for (auto [name, label] : {LabelEntry{"lbTitle", &w.lbTitle},
                               {"lbUnit", &w.lbUnit},
                               {"lbFusCover", &w.lbFusCover},
                               {"lbWingCover", &w.lbWingCover},
                               {"headTotalWeight", &w.headTotalWeight},
                               {"lbTotalWeight", &w.lbTotalWeight},
                               {"CGPosition", &w.CGPosition},
                               {"lbCG", &w.lbCG},
                               {"headWingArea", &w.headWingArea},
                               {"lbWingArea", &w.lbWingArea},
                               {"headWingLoading", &w.headWingLoading},
                               {"lbWingLoading", &w.lbWingLoading},
                               {"lbMarks", &w.lbMarks},
                               {"frUnits", &w.frUnits},
                               {"frDefDensity", &w.frDefDensity},
                               {"frCovering", &w.frCovering}})
      Add(p + name, label);
    for (auto [name, label] : {LabelEntry{"cmdDefineHW", &w.cmdDefineHW},
                               {"cmdDefineFusalage", &w.cmdDefineFusalage},
                               {"cmdDefineWing", &w.cmdDefineWing},
                               {"cmdDefineTail", &w.cmdDefineTail},
                               {"cmdExit", &w.cmdExit},
                               {"mnuFile", &w.mnuFile},
                               {"mnuNew", &w.mnuNew},
                               {"Open", &w.Open},
                               {"mnuSaveAs", &w.mnuSaveAs},
                               {"mnuPrint", &w.mnuPrint},
                               {"mnuExit", &w.mnuExit},
                               {"mnuTools", &w.mnuTools},
                               {"mnuConversions", &w.mnuConversions},
                               {"mnuAbout", &w.mnuAbout},
                               {"mnuSave", &w.mnuSave},
                               {"mnuEdit", &w.mnuEdit},
                               {"mnuUndo", &w.mnuUndo},
                               {"mnuRedo", &w.mnuRedo},
                               {"mnuConvertUnits", &w.mnuConvertUnits}})
      Add(p + name, label);
    Add(p + "tbTitle", &w.tbTitle);
    Add(p + "tbFusCover", &w.tbFusCover);
    Add(p + "tbWingCover", &w.tbWingCover);
    Add(p + "rdImperial", &w.rdImperial);
    Add(p + "rdMetric", &w.rdMetric);
    for (std::size_t i = 0; i < w.rdDensity1.size(); ++i) {
      Add(Indexed(p + "rdDensity1", i), &w.rdDensity1[i]);
      Add(Indexed(p + "tbDensityValue", i), &w.tbDensityValue[i]);
    }
  }
  {
    FrmDefineHW& w = app.model.frmDefineHW;
    const std::string p = "frmDefineHW.";
    Add("frmDefineHW", &w.frm);
    for (auto [name, box] : Entries(w, kHardwareLine)) Add(p + name, box);
    for (auto [name, label] : {LabelEntry{"lbListHead", &w.lbListHead},
                               {"headHWWt", &w.headHWWt},
                               {"lbHWWt", &w.lbHWWt},
                               {"cmdHWAdd", &w.cmdHWAdd},
                               {"cmdHWReplace", &w.cmdHWReplace},
                               {"cmdHWCopy", &w.cmdHWCopy},
                               {"cmdHWDelete", &w.cmdHWDelete},
                               {"cmdClearHW", &w.cmdClearHW},
                               {"cmdCloseDefineHW", &w.cmdCloseDefineHW}})
      Add(p + name, label);
    Add(p + "lstHWList", &w.lstHWList);
  }
  {
    FrmFus& w = app.model.frmFus;
    const std::string p = "frmFus.";
    Add("frmFus", &w.frm);
    Add(p + "tbRefPos", &w.tbRefPos);
    for (auto [name, box] : Entries(w, kSheetLine)) Add(p + name, box);
    for (auto [name, box] : Entries(w, kFormerLine)) Add(p + name, box);
    for (auto [name, label] : {LabelEntry{"lbRefPos", &w.lbRefPos},
                               {"lbSheetTitle", &w.lbSheetTitle},
                               {"SheetHeading", &w.SheetHeading},
                               {"lbFormerTitle", &w.lbFormerTitle},
                               {"lbFormers", &w.lbFormers},
                               {"headFusWt", &w.headFusWt},
                               {"lbFusWt", &w.lbFusWt},
                               {"cmdFusAdd", &w.cmdFusAdd},
                               {"cmdFusReplace", &w.cmdFusReplace},
                               {"cmdFusCopy", &w.cmdFusCopy},
                               {"cmdFusDelete", &w.cmdFusDelete},
                               {"cmdClearFus", &w.cmdClearFus},
                               {"cmdFormAdd", &w.cmdFormAdd},
                               {"cmdFormReplace", &w.cmdFormReplace},
                               {"cmdFormCopy", &w.cmdFormCopy},
                               {"cmdFormDelete", &w.cmdFormDelete},
                               {"cmdClearForm", &w.cmdClearForm},
                               {"cmdCloseDefineFus", &w.cmdCloseDefineFus}})
      Add(p + name, label);
    Add(p + "chCovered", &w.chCovered);
    Add(p + "lstFusList", &w.lstFusList);
    Add(p + "lstFormList", &w.lstFormList);
  }
  for (FlyingSurface* surface : {&app.model.frmWing, &app.model.frmTail}) {
    FlyingSurface& w = *surface;
    const std::string window = w.IsWing() ? "frmWing" : "frmTail";
    const std::string p = window + ".";
    Add(window, &w.frm);
    for (auto [name, box] : {BoxEntry{"tbRef", &w.tbRef},
                             {w.IsWing() ? "tbLen" : "tblen", &w.tbLen},
                             {"tbRootWd", &w.tbRootWd},
                             {"tbTipFr", &w.tbTipFr},
                             {"tbTipWd", &w.tbTipWd}})
      Add(p + name, box);
    for (auto [name, box] : Entries(w, kSparLine)) Add(p + name, box);
    for (auto [name, box] : Entries(w, kRibLine)) Add(p + name, box);
    for (auto [name, box] : Entries(w, kPanelLine)) Add(p + name, box);
    for (auto [name, label] : {LabelEntry{"lbRef", &w.lbRef},
                               {"lbLen", &w.lbLen},
                               {"lbRootWd", &w.lbRootWd},
                               {"lbTipFr", &w.lbTipFr},
                               {"lbTipWd", &w.lbTipWd},
                               {"lbCoverHead", &w.lbCoverHead},
                               {"lbSparTitle", &w.lbSparTitle},
                               {"SheetHeading", &w.SheetHeading},
                               {"lbRibTitle", &w.lbRibTitle},
                               {w.IsWing() ? "lbRibs1" : "lbRib1", &w.lbRibs1},
                               {"lbRibs2", &w.lbRibs2},
                               {w.IsWing() ? "headWingWt" : "headTailWt", &w.headSurfaceWt},
                               {w.IsWing() ? "lbWingWt" : "lbTailWt", &w.lbSurfaceWt},
                               {"cmdSparAdd", &w.cmdSparAdd},
                               {"cmdSparReplace", &w.cmdSparReplace},
                               {"cmdSparCopy", &w.cmdSparCopy},
                               {"cmdSparDelete", &w.cmdSparDelete},
                               {"cmdClearSpar", &w.cmdClearSpar},
                               {"cmdRibAdd", &w.cmdRibAdd},
                               {"cmdRibReplace", &w.cmdRibReplace},
                               {"cmdRibCopy", &w.cmdRibCopy},
                               {"cmdRibDelete", &w.cmdRibDelete},
                               {"cmdClearRib", &w.cmdClearRib},
                               {"cmdWingHide", &w.cmdWingHide},
                               {"lbPanelTitle", &w.lbPanelTitle},
                               {"lbPanelHead", &w.lbPanelHead},
                               {"headPanelsSpan", &w.headPanelsSpan},
                               {"lbPanelsSpan", &w.lbPanelsSpan},
                               {"headPanelsArea", &w.headPanelsArea},
                               {"lbPanelsArea", &w.lbPanelsArea},
                               {"cmdPanelAdd", &w.cmdPanelAdd},
                               {"cmdPanelReplace", &w.cmdPanelReplace},
                               {"cmdPanelDelete", &w.cmdPanelDelete}})
      Add(p + name, label);
    Add(p + "lstCover", &w.lstCover);
    Add(p + "lstPanels", &w.lstPanels);
    Add(p + "lstSparList", &w.lstSparList);
    Add(p + "lstRibList", &w.lstRibList);
  }
  {
    FrmSaveAs& w = app.model.frmSaveAs;
    Add("frmSaveAs", &w.frm);
    Add("frmSaveAs.tbFileName", &w.tbFileName);
    Add("frmSaveAs.drlbDrives", &w.drlbDrives);
    Add("frmSaveAs.dlbDir", &w.dlbDir);
    Add("frmSaveAs.flbFiles", &w.flbFiles);
    Add("frmSaveAs.cmdOK", static_cast<Label*>(&w.cmdOK));
    Add("frmSaveAs.cmdCancel", static_cast<Label*>(&w.cmdCancel));
  }
  {
    FrmConversions& w = app.model.frmConversions;
    const std::string p = "frmConversions.";
    Add("frmConversions", &w.frm);
    for (auto [name, label] : {LabelEntry{"lbinchcm", &w.lbinchcm},
                               {"Label1", &w.Label1},
                               {"Label2", &w.Label2},
                               {"Label3", &w.Label3},
                               {"cmdHide", &w.cmdHide},
                               {"lbCalcDensity", &w.lbCalcDensity},
                               {"lbEquals", &w.lbEquals},
                               {"lbDensity", &w.lbDensity}})
      Add(p + name, label);
    for (std::size_t i = 0; i < 4; ++i) {
      Add(Indexed(p + "tbLeft", i), &w.tbLeft[i]);
      Add(Indexed(p + "tbRight", i), &w.tbRight[i]);
      Add(Indexed(p + "tbCalcDens", i), &w.tbCalcDens[i]);
    }
  }
  {
    FrmAbout& w = app.model.frmAbout;
    Add("frmAbout", &w.frm);
    for (auto [name, label] : {LabelEntry{"lbInfo", &w.lbInfo},
                               {"Label4", &w.Label4},
                               {"lbPurpose", &w.lbPurpose},
                               {"lbCredits", &w.lbCredits},
                               {"cmdClose", &w.cmdClose}})
      Add("frmAbout." + std::string(name), label);
  }
  {
    FrmBalance& w = app.model.frmBalance;
    const std::string p = "frmBalance.";
    Add("frmBalance", &w.frm);
    Add("frmTolvaneMain.mnuBalance", &app.model.frmTolvaneMain.mnuBalance);
    Add("frmTolvaneMain.mnuPrintBalance", &app.model.frmTolvaneMain.mnuPrintBalance);
    for (auto [name, box] : {BoxEntry{"tbEta", &w.tbEta},
                             {"tbSM", &w.tbSM},
                             {"tbBandMin", &w.tbBandMin},
                             {"tbBandMax", &w.tbBandMax},
                             {"tbBallastAt", &w.tbBallastAt},
                             {"tbMoveHW", &w.tbMoveHW},
                             {"tbMethod", &w.tbMethod},
                             {"tbDihedralWing", &w.tbDihedralWing},
                             {"tbDihedralTail", &w.tbDihedralTail},
                             {"tbTailHeight", &w.tbTailHeight},
                             {"tbFuselageWidth", &w.tbFuselageWidth},
                             {"tbFuselageLength", &w.tbFuselageLength},
                             {"tbFuselageEffect", &w.tbFuselageEffect}})
      Add(p + name, box);
    for (auto [name, label] : {LabelEntry{"lbEta", &w.lbEta},
                               {"lbSM", &w.lbSM},
                               {"lbBand", &w.lbBand},
                               {"lbBallastAt", &w.lbBallastAt},
                               {"lbMoveHW", &w.lbMoveHW},
                               {"lbMethod", &w.lbMethod},
                               {"lbDihedralWing", &w.lbDihedralWing},
                               {"lbDihedralTail", &w.lbDihedralTail},
                               {"lbTailHeight", &w.lbTailHeight},
                               {"lbFuselageSize", &w.lbFuselageSize},
                               {"lbFuselageEffect", &w.lbFuselageEffect},
                               {"lbFuselageFromParts", &w.lbFuselageFromParts},
                               {"lbSecondSurface", &w.lbSecondSurface},
                               {"lbBalancePoint", &w.lbBalancePoint},
                               {"lbVerdict", &w.lbVerdict},
                               {"lbAdvice", &w.lbAdvice},
                               {"cmdHide", &w.cmdHide}})
      Add(p + name, label);
    const std::span<const BalanceRow> rows = BalanceRows();
    for (std::size_t i = 0; i < rows.size(); ++i) Add(p + rows[i].label, &w.lbFigures[i]);
    Add(p + "frBasis", &w.frBasis);
    Add(p + "rdEstimate", &w.rdEstimate);
    Add(p + "rdAsBuilt", &w.rdAsBuilt);
  }
  {
    FrmAsBuilt& w = app.model.frmAsBuilt;
    const std::string p = "frmAsBuilt.";
    Add("frmAsBuilt", &w.frm);
    Add("frmTolvaneMain.mnuAsBuilt", &app.model.frmTolvaneMain.mnuAsBuilt);
    for (auto [name, box] : Entries(w, kCaseLine)) Add(p + name, box);
    Add(p + "tbWeighed", &w.tbWeighed);
    Add(p + "tbMeasuredCG", &w.tbMeasuredCG);
    for (std::size_t i = 0; i < kWeighedGroupCount; ++i) {
      Add(Indexed(p + "tbGroupWeighed", i), &w.tbGroupWeighed[i]);
      Add(Indexed(p + "tbGroupCG", i), &w.tbGroupCG[i]);
    }
    for (std::size_t i = 0; i < kMostSupports; ++i) {
      Add(Indexed(p + "tbSupportPos", i), &w.tbSupportPos[i]);
      Add(Indexed(p + "tbSupportReading", i), &w.tbSupportReading[i]);
    }
    for (auto [name, label] : {LabelEntry{"lbTableHead", &w.lbTableHead},
                               {"lbWeighed", &w.lbWeighed},
                               {"lbMeasuredCG", &w.lbMeasuredCG},
                               {"cmdSetWeighed", &w.cmdSetWeighed},
                               {"cmdClearWeighed", &w.cmdClearWeighed},
                               {"headEstimate", &w.headEstimate},
                               {"lbEstimate", &w.lbEstimate},
                               {"headAsBuilt", &w.headAsBuilt},
                               {"lbAsBuilt", &w.lbAsBuilt},
                               {"frScale", &w.frScale},
                               {"lbSupport", &w.lbSupport},
                               {"lbSupportPos", &w.lbSupportPos},
                               {"lbSupportReading", &w.lbSupportReading},
                               {"lbScale", &w.lbScale},
                               {"lbScaleBalance", &w.lbScaleBalance},
                               {"frCases", &w.frCases},
                               {"lbCaseHead", &w.lbCaseHead},
                               {"cmdCaseAdd", &w.cmdCaseAdd},
                               {"cmdCaseReplace", &w.cmdCaseReplace},
                               {"cmdCaseDelete", &w.cmdCaseDelete},
                               {"lbCaseRange", &w.lbCaseRange},
                               {"cmdHide", &w.cmdHide}})
      Add(p + name, label);
    Add(p + "lstTable", &w.lstTable);
    Add(p + "lstCases", &w.lstCases);
    Add(p + "lstCaseFigures", &w.lstCaseFigures);
  }
}

std::optional<std::string> ShownValue(const ControlRef& control) {
  struct {
    std::optional<std::string> operator()(const TextBox* box) const { return box->Text(); }
    std::optional<std::string> operator()(const Label* label) const { return label->Caption(); }
    std::optional<std::string> operator()(const Window* window) const { return window->Caption(); }
    std::optional<std::string> operator()(const CheckBox* check) const { return std::to_string(check->Value()); }
    std::optional<std::string> operator()(const OptionButton* option) const { return option->Selected() ? "1" : "0"; }
    std::optional<std::string> operator()(const ComponentList*) const { return std::nullopt; }
  } shown;
  return std::visit(shown, control);
}

}  // namespace tolvane
