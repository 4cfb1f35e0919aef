#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/control_registry.h"
#include "support/fake_host.h"

namespace tolvane {
namespace {

// A program of its own for each change, so that every change starts from an empty history.
struct FreshApp {
  FakeHost host;
  FakePrinter printer;
  App app{host, printer};
};

// Changes what a control holds, as one user action would; false for a control that holds
// nothing to change.
bool Change(UndoHistory& history, const ControlRef& control) {
  const UndoHistory::Action action(&history, "Change");
  if (auto* const* box = std::get_if<TextBox*>(&control)) {
    (*box)->SetText("x9");
  } else if (auto* const* option = std::get_if<OptionButton*>(&control)) {
    if ((*option)->Selected()) return false;
    (*option)->Press();
  } else if (auto* const* check = std::get_if<CheckBox*>(&control)) {
    (*check)->Click();
  } else if (auto* const* list = std::get_if<ComponentList*>(&control)) {
    (*list)->AddItem("x9");
  } else {
    return false;
  }
  return true;
}

// A change of a control can be undone exactly when its window's description calls it part of the
// document: the settings of the balance window and every entry of the editors can, the file
// dialog's name and the conversions cannot.
TEST(WindowDescriptions, UndoRecordsExactlyTheControlsTheDescriptionsCallUndoable) {
  FreshApp names;
  std::vector<std::pair<std::string, bool>> controls;
  ForEachControl(names.app, [&](const std::string& name, const DescribedControl& described) {
    controls.emplace_back(name, described.undoable);
  });
  int undoable = 0;
  int ignored = 0;
  for (const auto& [name, expected] : controls) {
    auto fresh = std::make_unique<FreshApp>();
    if (!Change(fresh->app.history, *ControlRegistry(fresh->app).Find(name))) continue;
    EXPECT_EQ(fresh->app.history.CanUndo(), expected) << name;
    ++(expected ? undoable : ignored);
  }
  // Both kinds are there to be told apart.
  EXPECT_GT(undoable, 100);
  EXPECT_GT(ignored, 10);
}

// Every control has one name, and no two controls share one.
TEST(WindowDescriptions, NameEachControlOnce) {
  FreshApp fresh;
  std::set<std::string> names;
  std::set<const void*> controls;
  ForEachControl(fresh.app, [&](const std::string& name, const DescribedControl& described) {
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_TRUE(controls.insert(std::visit([](const auto* c) -> const void* { return c; }, described.control)).second)
        << name;
  });
}

}  // namespace
}  // namespace tolvane
