// A model with every component list full: it saves, loads into a second program and saves again
// without a character changing, and both programs show the same results.
#include "support/large_model.h"

#include "app/control_registry.h"
#include "app/recalculate.h"
#include "core/file/file_fixture.h"
#include "file/model_file.h"

namespace tolvane {
namespace {

constexpr int kLines = ComponentList::kMaxLines;

// Every control's state that two programs holding the same model share, as text; the lines of a
// list are compared one by one instead.
std::string StateOf(const ControlRef& control) {
  struct {
    std::string operator()(const TextBox* box) const { return "text " + box->Text(); }
    std::string operator()(const Label* label) const { return "caption " + label->Caption(); }
    std::string operator()(const OptionButton* option) const {
      return "option " + option->Caption() + (option->Selected() ? " selected" : "");
    }
    std::string operator()(const CheckBox* check) const { return "value " + std::to_string(check->Value()); }
    std::string operator()(const ComponentList* list) const {
      return "lines " + std::to_string(list->ListCount()) + " selected " + std::to_string(list->ListIndex()) + " top " +
             std::to_string(list->TopIndex());
    }
    std::string operator()(const Window* window) const {
      return "window " + window->Caption() + (window->Visible() ? " shown" : "");
    }
  } describe;
  return std::visit(describe, control);
}

class LargeModel : public FileTest {
protected:
  // A wing and a tail with area, a material and coverings of the user's own, every list full.
  void BuildModel() {
    app.model.frmTolvaneMain.tbTitle.SetText("Full lists");
    app.model.frmTolvaneMain.tbDensityValue[7].SetText("6.5");
    app.model.frmTolvaneMain.rdDensity1[7].SetCaption("Foam");
    app.model.frmTolvaneMain.tbWingCover.SetText("1.5");
    FillLargeModel(app, kLines);
    DoCalcs(app);
  }

  FakeHost secondHost;
  FakePrinter secondPrinter;
  App second{secondHost, secondPrinter};
};

TEST_F(LargeModel, FullListsComeBackIdentical) {
  BuildModel();
  ASSERT_TRUE(host.boxes.empty()) << host.boxes.front().text;
  ASSERT_NE(app.model.frmTolvaneMain.lbWingLoading.Caption(), "Wing Area Zero");

  SaveModelFile(app.session, "large.txt");
  EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Data Saved to large.txt OK"});
  LoadModelFile(second.session, "large.txt");
  ASSERT_EQ(secondHost.boxes.size(), 1u);
  EXPECT_EQ(secondHost.boxes[0].text, "large.txt Loaded OK");

  const ControlRegistry original(app);
  const ControlRegistry loaded(second);
  for (const auto& [name, control] : original.All()) {
    // The Edit menu names the last step: typing in one program, the Open in the other.
    if (name == "frmTolvaneMain.mnuUndo") continue;
    const ControlRef& other = *loaded.Find(name);
    EXPECT_EQ(StateOf(control), StateOf(other)) << name;
    if (const auto* list = std::get_if<ComponentList*>(&control)) {
      const ComponentList& a = **list;
      const ComponentList& b = *std::get<ComponentList*>(other);
      for (int i = 0; i < a.ListCount() && i < b.ListCount(); ++i)
        if (a.Line(i) != b.Line(i)) {
          ADD_FAILURE() << name << " line " << i << ": \"" << a.Line(i) << "\" came back as \"" << b.Line(i) << '"';
          break;
        }
    }
  }
  EXPECT_EQ(app.model.frmDefineHW.lstHWList.ListCount(), kLines);
  EXPECT_EQ(second.model.frmTail.lstRibList.ListCount(), kLines);

  SaveModelFile(second.session, "again.txt");
  const std::optional<std::string> first = ReadFile("large.txt");
  ASSERT_TRUE(first.has_value());
  EXPECT_TRUE(ReadFile("again.txt") == first) << "saving the loaded model changed the file";
}

// Each Open keeps the model before it for its undo, but the history stays within its byte bound:
// a hundred Opens of the largest model hold less than twice what the first of them holds.
TEST_F(LargeModel, HundredOpensKeepTheHistoryBounded) {
  BuildModel();
  SaveModelFile(app.session, "large.txt");
  LoadModelFile(app.session, "large.txt");
  const std::size_t one = app.history.MemoryUsed();
  for (int open = 1; open < 100; ++open) LoadModelFile(app.session, "large.txt");
  EXPECT_LT(app.history.MemoryUsed(), 2 * one);
  EXPECT_EQ(app.history.UndoName(), "Open");
}

}  // namespace
}  // namespace tolvane
