#include "model/window_descriptions.h"

namespace tolvane {

std::string Indexed(std::string_view name, std::size_t index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

// Each window's controls under the names scenarios and saved files know them by. In the windows
// that make up the document every entry, option, list and button is part of it; the headings and
// results are not, and neither is anything of the file dialog, the conversions or the About box.

const WindowDescription<FrmTolvaneMain>& DescriptionOf(const FrmTolvaneMain&) {
  using W = FrmTolvaneMain;
  static const WindowDescription<W> description{
      "frmTolvaneMain",
      {
          {"lbTitle", &W::lbTitle, Undo::No},
          {"tbTitle", &W::tbTitle, Undo::Yes},
          {"cmdDefineHW", &W::cmdDefineHW, Undo::Yes},
          {"cmdDefineFusalage", &W::cmdDefineFusalage, Undo::Yes},
          {"cmdDefineWing", &W::cmdDefineWing, Undo::Yes},
          {"cmdDefineTail", &W::cmdDefineTail, Undo::Yes},
          {"frUnits", &W::frUnits, Undo::No},
          {"rdImperial", &W::rdImperial, Undo::Yes},
          {"rdMetric", &W::rdMetric, Undo::Yes},
          {"lbUnit", &W::lbUnit, Undo::No},
          {"frDefDensity", &W::frDefDensity, Undo::No},
          {"rdDensity1", &W::rdDensity1, Undo::Yes},
          {"tbDensityValue", &W::tbDensityValue, Undo::Yes},
          {"frCovering", &W::frCovering, Undo::No},
          {"lbFusCover", &W::lbFusCover, Undo::No},
          {"tbFusCover", &W::tbFusCover, Undo::Yes},
          {"lbWingCover", &W::lbWingCover, Undo::No},
          {"tbWingCover", &W::tbWingCover, Undo::Yes},
          {"headTotalWeight", &W::headTotalWeight, Undo::No},
          {"lbTotalWeight", &W::lbTotalWeight, Undo::No},
          {"CGPosition", &W::CGPosition, Undo::No},
          {"lbCG", &W::lbCG, Undo::No},
          {"headWingArea", &W::headWingArea, Undo::No},
          {"lbWingArea", &W::lbWingArea, Undo::No},
          {"headWingLoading", &W::headWingLoading, Undo::No},
          {"lbWingLoading", &W::lbWingLoading, Undo::No},
          {"lbMarks", &W::lbMarks, Undo::No},
          {"cmdExit", &W::cmdExit, Undo::Yes},
          // The menus' titles only open them; Undo and Redo are the history's own.
          {"mnuFile", &W::mnuFile, Undo::No},
          {"mnuNew", &W::mnuNew, Undo::Yes},
          {"Open", &W::Open, Undo::Yes},
          {"mnuSaveAs", &W::mnuSaveAs, Undo::Yes},
          {"mnuPrint", &W::mnuPrint, Undo::Yes},
          {"mnuExit", &W::mnuExit, Undo::Yes},
          {"mnuTools", &W::mnuTools, Undo::No},
          {"mnuConversions", &W::mnuConversions, Undo::Yes},
          {"mnuAbout", &W::mnuAbout, Undo::Yes},
          {"mnuSave", &W::mnuSave, Undo::Yes},
          {"mnuBalance", &W::mnuBalance, Undo::Yes},
          {"mnuPrintBalance", &W::mnuPrintBalance, Undo::Yes},
          {"mnuEdit", &W::mnuEdit, Undo::No},
          {"mnuUndo", &W::mnuUndo, Undo::No},
          {"mnuRedo", &W::mnuRedo, Undo::No},
          {"mnuConvertUnits", &W::mnuConvertUnits, Undo::Yes},
      }};
  return description;
}

const WindowDescription<FrmDefineHW>& DescriptionOf(const FrmDefineHW&) {
  using W = FrmDefineHW;
  static const WindowDescription<W> description{"frmDefineHW",
                                                {
                                                    ControlRow<W>(kHardwareLine),
                                                    {"lbListHead", &W::lbListHead, Undo::No},
                                                    {"lstHWList", &W::lstHWList, Undo::Yes},
                                                    {"headHWWt", &W::headHWWt, Undo::No},
                                                    {"lbHWWt", &W::lbHWWt, Undo::No},
                                                    {"cmdHWAdd", &W::cmdHWAdd, Undo::Yes},
                                                    {"cmdHWReplace", &W::cmdHWReplace, Undo::Yes},
                                                    {"cmdHWCopy", &W::cmdHWCopy, Undo::Yes},
                                                    {"cmdHWDelete", &W::cmdHWDelete, Undo::Yes},
                                                    {"cmdClearHW", &W::cmdClearHW, Undo::Yes},
                                                    {"cmdCloseDefineHW", &W::cmdCloseDefineHW, Undo::Yes},
                                                }};
  return description;
}

const WindowDescription<FrmFus>& DescriptionOf(const FrmFus&) {
  using W = FrmFus;
  static const WindowDescription<W> description{"frmFus",
                                                {
                                                    {"lbRefPos", &W::lbRefPos, Undo::No},
                                                    {"tbRefPos", &W::tbRefPos, Undo::Yes},
                                                    {"lbSheetTitle", &W::lbSheetTitle, Undo::No},
                                                    {"SheetHeading", &W::SheetHeading, Undo::No},
                                                    ControlRow<W>(kSheetLine),
                                                    {"chCovered", &W::chCovered, Undo::Yes},
                                                    {"lstFusList", &W::lstFusList, Undo::Yes},
                                                    {"cmdFusAdd", &W::cmdFusAdd, Undo::Yes},
                                                    {"cmdFusReplace", &W::cmdFusReplace, Undo::Yes},
                                                    {"cmdFusCopy", &W::cmdFusCopy, Undo::Yes},
                                                    {"cmdFusDelete", &W::cmdFusDelete, Undo::Yes},
                                                    {"cmdClearFus", &W::cmdClearFus, Undo::Yes},
                                                    {"lbFormerTitle", &W::lbFormerTitle, Undo::No},
                                                    {"lbFormers", &W::lbFormers, Undo::No},
                                                    ControlRow<W>(kFormerLine),
                                                    {"lstFormList", &W::lstFormList, Undo::Yes},
                                                    {"cmdFormAdd", &W::cmdFormAdd, Undo::Yes},
                                                    {"cmdFormReplace", &W::cmdFormReplace, Undo::Yes},
                                                    {"cmdFormCopy", &W::cmdFormCopy, Undo::Yes},
                                                    {"cmdFormDelete", &W::cmdFormDelete, Undo::Yes},
                                                    {"cmdClearForm", &W::cmdClearForm, Undo::Yes},
                                                    {"headFusWt", &W::headFusWt, Undo::No},
                                                    {"lbFusWt", &W::lbFusWt, Undo::No},
                                                    {"cmdCloseDefineFus", &W::cmdCloseDefineFus, Undo::Yes},
                                                }};
  return description;
}

namespace {

// The wing's and the tail's differ in the names of the half-span entry, the first rib heading and
// the weight.
WindowDescription<FlyingSurface> SurfaceDescription(FlyingSurface::Kind kind) {
  using W = FlyingSurface;
  const bool wing = kind == FlyingSurface::Kind::Wing;
  return {wing ? "frmWing" : "frmTail",
          {
              {"lbRef", &W::lbRef, Undo::No},
              {"tbRef", &W::tbRef, Undo::Yes},
              {"lbLen", &W::lbLen, Undo::No},
              {wing ? "tbLen" : "tblen", &W::tbLen, Undo::Yes},
              {"lbRootWd", &W::lbRootWd, Undo::No},
              {"tbRootWd", &W::tbRootWd, Undo::Yes},
              {"lbTipFr", &W::lbTipFr, Undo::No},
              {"tbTipFr", &W::tbTipFr, Undo::Yes},
              // A click on the tip width's caption recalculates.
              {"lbTipWd", &W::lbTipWd, Undo::Yes},
              {"tbTipWd", &W::tbTipWd, Undo::Yes},
              {"lbCoverHead", &W::lbCoverHead, Undo::No},
              {"lstCover", &W::lstCover, Undo::Yes},
              {"lbSparTitle", &W::lbSparTitle, Undo::No},
              {"SheetHeading", &W::SheetHeading, Undo::No},
              ControlRow<W>(kSparLine),
              {"lstSparList", &W::lstSparList, Undo::Yes},
              {"cmdSparAdd", &W::cmdSparAdd, Undo::Yes},
              {"cmdSparReplace", &W::cmdSparReplace, Undo::Yes},
              {"cmdSparCopy", &W::cmdSparCopy, Undo::Yes},
              {"cmdSparDelete", &W::cmdSparDelete, Undo::Yes},
              {"cmdClearSpar", &W::cmdClearSpar, Undo::Yes},
              {"lbRibTitle", &W::lbRibTitle, Undo::No},
              {wing ? "lbRibs1" : "lbRib1", &W::lbRibs1, Undo::No},
              {"lbRibs2", &W::lbRibs2, Undo::No},
              ControlRow<W>(kRibLine),
              {"lstRibList", &W::lstRibList, Undo::Yes},
              {"cmdRibAdd", &W::cmdRibAdd, Undo::Yes},
              {"cmdRibReplace", &W::cmdRibReplace, Undo::Yes},
              {"cmdRibCopy", &W::cmdRibCopy, Undo::Yes},
              {"cmdRibDelete", &W::cmdRibDelete, Undo::Yes},
              {"cmdClearRib", &W::cmdClearRib, Undo::Yes},
              {"lbPanelTitle", &W::lbPanelTitle, Undo::No},
              {"lbPanelHead", &W::lbPanelHead, Undo::No},
              ControlRow<W>(kPanelLine),
              {"lstPanels", &W::lstPanels, Undo::Yes},
              {"cmdPanelAdd", &W::cmdPanelAdd, Undo::Yes},
              {"cmdPanelReplace", &W::cmdPanelReplace, Undo::Yes},
              {"cmdPanelDelete", &W::cmdPanelDelete, Undo::Yes},
              {"headPanelsSpan", &W::headPanelsSpan, Undo::No},
              {"lbPanelsSpan", &W::lbPanelsSpan, Undo::No},
              {"headPanelsArea", &W::headPanelsArea, Undo::No},
              {"lbPanelsArea", &W::lbPanelsArea, Undo::No},
              {wing ? "headWingWt" : "headTailWt", &W::headSurfaceWt, Undo::No},
              {wing ? "lbWingWt" : "lbTailWt", &W::lbSurfaceWt, Undo::No},
              {"cmdWingHide", &W::cmdWingHide, Undo::Yes},
          }};
}

}  // namespace

const WindowDescription<FlyingSurface>& DescriptionOf(const FlyingSurface& window) {
  static const WindowDescription<FlyingSurface> wing = SurfaceDescription(FlyingSurface::Kind::Wing);
  static const WindowDescription<FlyingSurface> tail = SurfaceDescription(FlyingSurface::Kind::Tail);
  return window.IsWing() ? wing : tail;
}

const WindowDescription<FrmSaveAs>& DescriptionOf(const FrmSaveAs&) {
  using W = FrmSaveAs;
  static const WindowDescription<W> description{"frmSaveAs",
                                                {
                                                    {"tbFileName", &W::tbFileName, Undo::No},
                                                    {"drlbDrives", &W::drlbDrives, Undo::No},
                                                    {"dlbDir", &W::dlbDir, Undo::No},
                                                    {"flbFiles", &W::flbFiles, Undo::No},
                                                    {"cmdOK", &W::cmdOK, Undo::No},
                                                    {"cmdCancel", &W::cmdCancel, Undo::No},
                                                }};
  return description;
}

const WindowDescription<FrmConversions>& DescriptionOf(const FrmConversions&) {
  using W = FrmConversions;
  static const WindowDescription<W> description{"frmConversions",
                                                {
                                                    {"lbinchcm", &W::lbinchcm, Undo::No},
                                                    {"Label1", &W::Label1, Undo::No},
                                                    {"Label2", &W::Label2, Undo::No},
                                                    {"Label3", &W::Label3, Undo::No},
                                                    {"tbLeft", &W::tbLeft, Undo::No},
                                                    {"tbRight", &W::tbRight, Undo::No},
                                                    {"cmdHide", &W::cmdHide, Undo::No},
                                                    {"lbCalcDensity", &W::lbCalcDensity, Undo::No},
                                                    {"tbCalcDens", &W::tbCalcDens, Undo::No},
                                                    {"lbEquals", &W::lbEquals, Undo::No},
                                                    {"lbDensity", &W::lbDensity, Undo::No},
                                                }};
  return description;
}

const WindowDescription<FrmAbout>& DescriptionOf(const FrmAbout&) {
  using W = FrmAbout;
  static const WindowDescription<W> description{"frmAbout",
                                                {
                                                    {"lbInfo", &W::lbInfo, Undo::No},
                                                    {"Label4", &W::Label4, Undo::No},
                                                    {"lbPurpose", &W::lbPurpose, Undo::No},
                                                    {"lbCredits", &W::lbCredits, Undo::No},
                                                    {"cmdClose", &W::cmdClose, Undo::No},
                                                }};
  return description;
}

const WindowDescription<FrmBalance>& DescriptionOf(const FrmBalance&) {
  using W = FrmBalance;
  static const WindowDescription<W> description{"frmBalance",
                                                {
                                                    {"lbEta", &W::lbEta, Undo::No},
                                                    {"tbEta", &W::tbEta, Undo::Yes},
                                                    {"lbSM", &W::lbSM, Undo::No},
                                                    {"tbSM", &W::tbSM, Undo::Yes},
                                                    {"lbBand", &W::lbBand, Undo::No},
                                                    {"tbBandMin", &W::tbBandMin, Undo::Yes},
                                                    {"tbBandMax", &W::tbBandMax, Undo::Yes},
                                                    {"lbBallastAt", &W::lbBallastAt, Undo::No},
                                                    {"tbBallastAt", &W::tbBallastAt, Undo::Yes},
                                                    {"lbMoveHW", &W::lbMoveHW, Undo::No},
                                                    {"tbMoveHW", &W::tbMoveHW, Undo::Yes},
                                                    {"lbMethod", &W::lbMethod, Undo::No},
                                                    {"tbMethod", &W::tbMethod, Undo::Yes},
                                                    {"lbDihedralWing", &W::lbDihedralWing, Undo::No},
                                                    {"tbDihedralWing", &W::tbDihedralWing, Undo::Yes},
                                                    {"lbDihedralTail", &W::lbDihedralTail, Undo::No},
                                                    {"tbDihedralTail", &W::tbDihedralTail, Undo::Yes},
                                                    {"lbTailHeight", &W::lbTailHeight, Undo::No},
                                                    {"tbTailHeight", &W::tbTailHeight, Undo::Yes},
                                                    {"lbFuselageSize", &W::lbFuselageSize, Undo::No},
                                                    {"tbFuselageWidth", &W::tbFuselageWidth, Undo::Yes},
                                                    {"tbFuselageLength", &W::tbFuselageLength, Undo::Yes},
                                                    {"lbFuselageEffect", &W::lbFuselageEffect, Undo::No},
                                                    {"tbFuselageEffect", &W::tbFuselageEffect, Undo::Yes},
                                                    {"lbFuselageFromParts", &W::lbFuselageFromParts, Undo::No},
                                                    {"lbSecondSurface", &W::lbSecondSurface, Undo::No},
                                                    {"lbBalancePoint", &W::lbBalancePoint, Undo::No},
                                                    {"lbVerdict", &W::lbVerdict, Undo::No},
                                                    {"lbAdvice", &W::lbAdvice, Undo::No},
                                                    {"cmdHide", &W::cmdHide, Undo::Yes},
                                                }};
  return description;
}

}  // namespace tolvane
