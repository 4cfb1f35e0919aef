#include "app/undo_commands.h"

#include <functional>
#include <map>

#include "app/app.h"
#include "app/control_registry.h"
#include "app/recalculate.h"

namespace tolvane {
namespace {

constexpr std::string_view kUndo = "Undo";
constexpr std::string_view kRedo = "Redo";

// Makes a handler one step of the history, named for the Edit menu.
void MakeOneStep(UndoHistory& history, Handler& handler, std::string name) {
  if (!handler) return;
  handler = [&history, inner = std::move(handler), name = std::move(name)] {
    const UndoHistory::Action action(&history, name);
    inner();
  };
}

// The list buttons are named with what they act on ("Add Spar"); every other button by its caption.
std::map<const Label*, std::string> StepNames(App& app) {
  struct ListButtons {
    std::string_view kind;
    std::string_view kinds;
    Button* add;
    Button* replace;
    Button* remove;
    Button* clear;
    Button* copy;
  };
  FrmDefineHW& hw = app.model.frmDefineHW;
  FrmFus& fus = app.model.frmFus;
  std::vector<ListButtons> lists = {
      {"Hardware", "Hardware", &hw.cmdHWAdd, &hw.cmdHWReplace, &hw.cmdHWDelete, &hw.cmdClearHW, &hw.cmdHWCopy},
      {"Sheet", "Sheets", &fus.cmdFusAdd, &fus.cmdFusReplace, &fus.cmdFusDelete, &fus.cmdClearFus, &fus.cmdFusCopy},
      {"Former", "Formers", &fus.cmdFormAdd, &fus.cmdFormReplace, &fus.cmdFormDelete, &fus.cmdClearForm,
       &fus.cmdFormCopy}};
  for (FlyingSurface* s : {&app.model.frmWing, &app.model.frmTail}) {
    lists.push_back(
        {"Spar", "Spars", &s->cmdSparAdd, &s->cmdSparReplace, &s->cmdSparDelete, &s->cmdClearSpar, &s->cmdSparCopy});
    lists.push_back(
        {"Rib", "Ribs", &s->cmdRibAdd, &s->cmdRibReplace, &s->cmdRibDelete, &s->cmdClearRib, &s->cmdRibCopy});
    lists.push_back({"Panel", "Panels", &s->cmdPanelAdd, &s->cmdPanelReplace, &s->cmdPanelDelete, nullptr, nullptr});
  }
  FrmAsBuilt& built = app.model.frmAsBuilt;
  lists.push_back({"Case", "Cases", &built.cmdCaseAdd, &built.cmdCaseReplace, &built.cmdCaseDelete, nullptr, nullptr});
  std::map<const Label*, std::string> names;
  for (const ListButtons& l : lists) {
    const std::string kind(l.kind);
    names[l.add] = "Add " + kind;
    names[l.replace] = "Replace " + kind;
    names[l.remove] = "Delete " + kind;
    // The panels have neither Clear All nor Copy.
    if (l.clear) names[l.clear] = "Clear All " + std::string(l.kinds);
    if (l.copy) names[l.copy] = "Copy " + kind;
  }
  return names;
}

void ShowHistoryInMenu(App& app) {
  const UndoHistory& history = app.history;
  FrmTolvaneMain& main = app.model.frmTolvaneMain;
  main.mnuUndo.SetCaption(history.CanUndo() ? std::string(kUndo) + " " + history.UndoName() : std::string(kUndo));
  main.mnuRedo.SetCaption(history.CanRedo() ? std::string(kRedo) + " " + history.RedoName() : std::string(kRedo));
}

// Undo and redo restore values without their change handling; the units in force and the results
// then follow from the restored model in one recalculation.
void Revert(App& app, bool (UndoHistory::*revert)(const std::function<void()>&)) {
  if (!(app.history.*revert)([&app] { RecalculateRestored(app); })) app.host.Beep();
}

}  // namespace

void WireUndo(App& app) {
  UndoHistory& history = app.history;
  const std::map<const Label*, std::string> names = StepNames(app);
  ForEachControl(app, [&](const std::string&, const DescribedControl& described) {
    if (!described.undoable) return;
    const ControlRef& control = described.control;
    if (auto* const* box = std::get_if<TextBox*>(&control)) (*box)->RecordInto(&history);
    if (auto* const* check = std::get_if<CheckBox*>(&control)) (*check)->RecordInto(&history);
    if (auto* const* option = std::get_if<OptionButton*>(&control)) (*option)->RecordInto(&history);
    if (auto* const* list = std::get_if<ComponentList*>(&control)) (*list)->RecordInto(&history);
    if (auto* const* label = std::get_if<Label*>(&control)) {
      const auto named = names.find(*label);
      MakeOneStep(history, (*label)->onClick, named != names.end() ? named->second : (*label)->Caption());
    }
  });
  FrmTolvaneMain& main = app.model.frmTolvaneMain;
  for (OptionButton& material : main.rdDensity1) material.stepName = "Material " + material.Caption();
  main.rdImperial.stepName = "Imperial Units";
  main.rdMetric.stepName = "Metric Units";
  main.mnuUndo.onClick = [&app] { Revert(app, &UndoHistory::Undo); };
  main.mnuRedo.onClick = [&app] { Revert(app, &UndoHistory::Redo); };
  history.onChange = [&app] { ShowHistoryInMenu(app); };
  app.model.DataModified.Subscribe([&app] {
    if (!app.model.DataModified) app.history.DocumentSaved();
  });
}

}  // namespace tolvane
