#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/model_conversion.h"
#include "app/recalculate.h"
#include "core/calc/model_lines.h"
#include "file/model_file.h"
#include "model/units.h"
#include "support/app_fixture.h"
#include "support/case_name.h"
#include "support/fake_host.h"
#include "support/large_model.h"
#include "support/scratch_directory.h"

namespace tolvane {
namespace {

std::vector<ComponentList*> ListsOf(AircraftModel& m) {
  return {&m.frmDefineHW.lstHWList, &m.frmFus.lstFusList,  &m.frmFus.lstFormList,
          &m.frmWing.lstSparList,   &m.frmWing.lstRibList, &m.frmTail.lstSparList,
          &m.frmTail.lstRibList,    &m.frmWing.lstCover,   &m.frmTail.lstCover};
}

// A host that drops the calculation's memory, the numbers kept beside every line and the kept
// line marks whenever a recalculation begins, so that every run of its program walks, reads and
// marks every list afresh.
class ForgettingHost : public FakeHost {
public:
  App* app = nullptr;
  void BeginReports() override {
    if (!app) return;
    app->calc.memory.Forget();
    app->calc.keptMarks = {};
    for (ComponentList* list : ListsOf(app->model)) list->ForgetKeptNumbers();
  }
};

// Two programs that take the same edits: one recalculates with the memory of its walks, the other
// walks every list on every run.
struct Twins {
  FakeHost rememberingHost;
  FakePrinter rememberingPrinter;
  App remembering{rememberingHost, rememberingPrinter};
  ForgettingHost scratchHost;
  FakePrinter scratchPrinter;
  App scratch{scratchHost, scratchPrinter};

  Twins() { scratchHost.app = &scratch; }

  template <typename Edit>
  void Apply(Edit&& edit) {
    edit(remembering);
    edit(scratch);
  }
};

std::string Bits(double value) {
  char bytes[sizeof value];
  std::memcpy(bytes, &value, sizeof value);
  return std::string(bytes, sizeof value);
}

// Everything a run writes or leaves: every list line and position, every line's marks, every
// result label and the count of marked lines, the balance figures, the totals and the line
// results to the bit, and every box shown so far.
std::string Outcome(App& app, const FakeHost& host) {
  std::string out;
  for (ComponentList* list : ListsOf(app.model)) {
    out += "[list " + std::to_string(list->ListIndex()) + " " + std::to_string(list->TopIndex()) + "]\n";
    for (int i = 0; i < list->ListCount(); ++i) out += list->Line(i) + "\n";
    for (const auto& [line, reasons] : list->lineMarks.Value())
      out += "mark " + std::to_string(line) + " " + reasons + "\n";
  }
  FrmTolvaneMain& main = app.model.frmTolvaneMain;
  for (const Label* label : {&main.lbMarks, &main.lbTotalWeight, &main.lbWingArea, &main.lbWingLoading, &main.lbCG,
                             &app.model.frmFus.lbFusWt, &app.model.frmDefineHW.lbHWWt, &app.model.frmWing.lbSurfaceWt,
                             &app.model.frmTail.lbSurfaceWt})
    out += label->Caption() + "\n";
  for (const Label& figure : app.model.frmBalance.lbFigures) out += figure.Caption() + "|";
  out += app.model.frmBalance.lbVerdict.Caption() + "|" + app.model.frmBalance.lbAdvice.Caption() + "\n";
  const CalcState& calc = app.calc;
  out += Bits(calc.TotalWeight) + Bits(calc.TotalMoment) + Bits(calc.AircraftCG);
  for (const LineResults* results : {&calc.hardware, &calc.sheets, &calc.formers, &calc.wing.cover, &calc.wing.spars,
                                     &calc.wing.ribs, &calc.tail.cover, &calc.tail.spars, &calc.tail.ribs}) {
    for (double w : results->weights) out += Bits(w);
    for (double m : results->moments) out += Bits(m);
    out += "\n";
  }
  for (const FakeHost::Box& box : host.boxes) out += "<" + box.title + "> " + box.text + "\n";
  return out;
}

// Random edits of every kind that changes what a run works out, drawn from small sets of texts:
// numbers with and without a fraction, negative zero, zero, values so large that sums overflow,
// a number too long to read as anything but infinity, material names and a text that names none.
class EditDrawer {
public:
  explicit EditDrawer(unsigned seed) : random_(seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool OneIn(int n) { return Below(n) == 0; }

  std::string Number() {
    static const char* const kNumbers[] = {"0", "-0", "1", "2", "3.5", "-1.25", "10", "0.0625", "7", "-4", "0.3"};
    if (OneIn(60)) return "8e307";
    if (OneIn(120)) return "9" + std::string(400, '9');
    return kNumbers[Below(static_cast<int>(std::size(kNumbers)))];
  }
  std::string Count() {
    static const char* const kCounts[] = {"1", "1", "2", "3", "0", "-1", "5"};
    return kCounts[Below(static_cast<int>(std::size(kCounts)))];
  }
  std::string Density() {
    // The last two differ only in the last column that a density fills.
    static const char* const kDensities[] = {"Lt Balsa", "Md Balsa", "Spruce",   "Ply", "8", "12.5", "Other", " 8", "0",
                                             "1.234567", "1.234568", "Lt Basla", "0,75"};
    return kDensities[Below(static_cast<int>(std::size(kDensities)))];
  }
  std::string MaterialName() {
    static const char* const kNames[] = {"Lt Balsa", "Md Balsa", "Spruce", "Ply", "Other", "Carbon", "Md Balsa "};
    return kNames[Below(static_cast<int>(std::size(kNames)))];
  }
  std::string Name() { return "P" + std::to_string(Below(100)); }

  // Sets a list's entry fields to a random line and returns the line its builder makes.
  std::string Line(App& app, int list) {
    AircraftModel& m = app.model;
    switch (list) {
      case 0: {
        FrmDefineHW& e = m.frmDefineHW;
        SetEntries(e, kHardwareLine, FirstTexts<kHardwareLine>{name_, count_, numbers_[0], numbers_[1]});
        return BuildHWBuffer(e);
      }
      case 1: {
        FrmFus& e = m.frmFus;
        SetEntries(e, kSheetLine,
                   FirstTexts<kSheetLine>{name_, count_, numbers_[0], numbers_[1], numbers_[2], numbers_[3],
                                          numbers_[4], density_});
        e.chCovered.SetValue(covered_ ? 1 : 0);
        return BuildSheetBuffer(e);
      }
      case 2: {
        FrmFus& e = m.frmFus;
        SetEntries(
            e, kFormerLine,
            FirstTexts<kFormerLine>{name_, count_, numbers_[0], numbers_[1], numbers_[2], numbers_[3], density_});
        return BuildFormerBuffer(e);
      }
      case 3:
      case 5: {
        FlyingSurface& s = list == 3 ? m.frmWing : m.frmTail;
        SetEntries(s, kSparLine,
                   FirstTexts<kSparLine>{name_, count_, numbers_[0], numbers_[1], numbers_[2], numbers_[3], numbers_[4],
                                         numbers_[5], numbers_[6], density_});
        return BuildSparBuffer(s);
      }
      default: {
        FlyingSurface& s = list == 4 ? m.frmWing : m.frmTail;
        SetEntries(s, kRibLine,
                   FirstTexts<kRibLine>{name_, count_, numbers_[0], numbers_[1], numbers_[2], numbers_[3], numbers_[4],
                                        numbers_[5], numbers_[6], numbers_[7], numbers_[8], density_});
        return BuildRibBuffer(s);
      }
    }
  }

  // Draws the texts of the next line, the same for both programs.
  void DrawLine() {
    name_ = Name();
    count_ = Count();
    for (std::string& number : numbers_) number = Number();
    density_ = Density();
    covered_ = OneIn(2);
  }

private:
  std::mt19937 random_;
  std::string name_;
  std::string count_;
  std::string numbers_[9];
  std::string density_;
  bool covered_ = false;
};

constexpr std::size_t kComponentLists = 7;

Button& ClearAllButton(AircraftModel& m, int list) {
  Button* const buttons[] = {&m.frmDefineHW.cmdClearHW, &m.frmFus.cmdClearFus,  &m.frmFus.cmdClearForm,
                             &m.frmWing.cmdClearSpar,   &m.frmWing.cmdClearRib, &m.frmTail.cmdClearSpar,
                             &m.frmTail.cmdClearRib};
  return *buttons[list];
}

TextBox& SurfaceDimension(FlyingSurface& s, int which) {
  TextBox* const dimensions[] = {&s.tbRef, &s.tbLen, &s.tbRootWd, &s.tbTipFr, &s.tbTipWd};
  return *dimensions[which];
}

struct SeedCase {
  const char* name;
  unsigned seed;
};

// Line `line` with one field's columns, as the calculation reads them, overwritten by `text`
// (filled out with blanks, or cut to the field's width); with `last`, only the last column that
// the calculation reads changes, to text's first character.
template <std::size_t N>
std::string RetypeField(std::string line, const LineLayout<N>& layout, std::size_t field, std::string text, bool last) {
  const FieldColumn& column = layout.fields[field % N];
  auto start = static_cast<std::size_t>(column.readStart - 1);
  auto width = static_cast<std::size_t>(column.readLength);
  if (last) {
    start = 0;
    for (const FieldColumn& c : layout.fields)
      start = std::max(start, static_cast<std::size_t>(c.readStart - 1 + c.readLength - 1));
    width = 1;
  }
  text.resize(width, ' ');
  if (line.size() < start + width) line.resize(start + width, ' ');
  return line.replace(start, width, text);
}

std::string RetypeField(const std::string& line, int list, std::size_t field, const std::string& text, bool last) {
  switch (list) {
    case 0: return RetypeField(line, kHardwareLayout, field, text, last);
    case 1: return RetypeField(line, kSheetLayout, field, text, last);
    case 2: return RetypeField(line, kFormerLayout, field, text, last);
    case 3:
    case 5: return RetypeField(line, kSparLayout, field, text, last);
    default: return RetypeField(line, kRibLayout, field, text, last);
  }
}

// Each seed's program works in an empty directory of its own, where its saves go.
class ListMemoryDifferential : public ::testing::TestWithParam<SeedCase> {
private:
  ScratchDirectory scratch_{"tolvane_memory"};
};

// After every random edit, the program that remembers its walks and keeps each line's numbers
// shows exactly what the program that walks and reads every list anew shows: every line, label and figure to the byte,
// the totals and line results to the bit, and the same boxes in the same order.
TEST_P(ListMemoryDifferential, RemembersNothingThatAFreshRunWouldNotGive) {
  Twins twins;
  EditDrawer draw(GetParam().seed);
  const std::string file = "model.txt";
  int replayedRuns = 0;

  for (int step = 0; step < 400; ++step) {
    const int kind = draw.Below(22);
    const int list = draw.Below(static_cast<int>(kComponentLists));
    std::string what;
    switch (kind) {
      case 0:
      case 1:
      case 2: {
        draw.DrawLine();
        what = "add to list " + std::to_string(list);
        twins.Apply([&](App& app) {
          ListsOf(app.model)[static_cast<std::size_t>(list)]->AddItem(draw.Line(app, list));
          DoCalcs(app);
        });
        break;
      }
      case 3: {
        draw.DrawLine();
        const int count = ListsOf(twins.remembering.model)[static_cast<std::size_t>(list)]->ListCount();
        if (count == 0) continue;
        const int at = draw.Below(count);
        what = "replace line " + std::to_string(at) + " of list " + std::to_string(list);
        twins.Apply([&](App& app) {
          ListsOf(app.model)[static_cast<std::size_t>(list)]->ReplaceItem(static_cast<std::int16_t>(at),
                                                                          draw.Line(app, list));
          DoCalcs(app);
        });
        break;
      }
      case 21: {
        // A line changed and then changed back to the very text it had.
        draw.DrawLine();
        const int count = ListsOf(twins.remembering.model)[static_cast<std::size_t>(list)]->ListCount();
        if (count == 0) continue;
        const int at = draw.Below(count);
        what = "change line " + std::to_string(at) + " of list " + std::to_string(list) + " and back";
        twins.Apply([&](App& app) {
          ComponentList& target = *ListsOf(app.model)[static_cast<std::size_t>(list)];
          const std::string before = target.Line(at);
          target.ReplaceItem(static_cast<std::int16_t>(at), draw.Line(app, list));
          DoCalcs(app);
          target.ReplaceItem(static_cast<std::int16_t>(at), before);
          DoCalcs(app);
        });
        break;
      }
      case 16:
      case 17: {
        // One field of a line typed anew in place, the rest of the line as it was.
        const int count = ListsOf(twins.remembering.model)[static_cast<std::size_t>(list)]->ListCount();
        if (count == 0) continue;
        const int at = draw.Below(count);
        const auto field = static_cast<std::size_t>(draw.Below(12));
        const std::string text = draw.OneIn(2) ? draw.Number() : draw.Density();
        const bool last = draw.OneIn(2);
        what = std::string(last ? "retype the last column of field " : "retype field ") + std::to_string(field) +
               " of line " + std::to_string(at) + " of list " + std::to_string(list) + " as " + text.substr(0, 20);
        twins.Apply([&](App& app) {
          ComponentList& target = *ListsOf(app.model)[static_cast<std::size_t>(list)];
          target.ReplaceItem(static_cast<std::int16_t>(at), RetypeField(target.Line(at), list, field, text, last));
          DoCalcs(app);
        });
        break;
      }
      case 4: {
        const int count = ListsOf(twins.remembering.model)[static_cast<std::size_t>(list)]->ListCount();
        if (count == 0) continue;
        const int at = draw.Below(count);
        what = "delete line " + std::to_string(at) + " of list " + std::to_string(list);
        twins.Apply([&](App& app) {
          ListsOf(app.model)[static_cast<std::size_t>(list)]->RemoveItem(static_cast<std::int16_t>(at));
          DoCalcs(app);
        });
        break;
      }
      case 5: {
        if (!draw.OneIn(4)) continue;
        what = "clear list " + std::to_string(list);
        twins.Apply([&](App& app) {
          ListsOf(app.model)[static_cast<std::size_t>(list)]->Clear();
          DoCalcs(app);
        });
        break;
      }
      case 6: {
        const auto slot = static_cast<std::size_t>(draw.Below(kMaterialCount));
        const std::string density = draw.Number();
        what = "density " + std::to_string(slot) + " = " + density.substr(0, 20);
        twins.Apply([&](App& app) { app.model.frmTolvaneMain.tbDensityValue[slot].SetText(density); });
        break;
      }
      case 7: {
        // A load is what names a material; the name takes effect at the next run.
        const auto slot = static_cast<std::size_t>(draw.Below(kMaterialCount));
        const std::string name = draw.MaterialName();
        what = "material " + std::to_string(slot) + " named " + name;
        twins.Apply([&](App& app) {
          app.model.frmTolvaneMain.rdDensity1[slot].SetCaption(name);
          DoCalcs(app);
        });
        break;
      }
      case 8: {
        const std::string weight = draw.Number();
        const bool fuselage = draw.OneIn(2);
        what = std::string(fuselage ? "fuselage" : "wing") + " covering " + weight.substr(0, 20);
        twins.Apply([&](App& app) {
          (fuselage ? app.model.frmTolvaneMain.tbFusCover : app.model.frmTolvaneMain.tbWingCover).SetText(weight);
        });
        break;
      }
      case 9: {
        const std::string position = draw.Number();
        what = "fuselage reference " + position.substr(0, 20);
        twins.Apply([&](App& app) { app.model.frmFus.tbRefPos.SetText(position); });
        break;
      }
      case 10:
      case 11:
      case 12: {
        const bool wing = draw.OneIn(2);
        const int which = draw.Below(5);
        const std::string value = draw.Number();
        what =
            std::string(wing ? "wing" : "tail") + " dimension " + std::to_string(which) + " = " + value.substr(0, 20);
        twins.Apply(
            [&](App& app) { SurfaceDimension(wing ? app.model.frmWing : app.model.frmTail, which).SetText(value); });
        break;
      }
      case 13: {
        what = "unit switch";
        twins.Apply([&](App& app) {
          FrmTolvaneMain& main = app.model.frmTolvaneMain;
          (main.rdImperial.Selected() ? main.rdMetric : main.rdImperial).Select();
        });
        break;
      }
      case 14: {
        what = "convert the model's units, then maybe undo";
        const bool undo = draw.OneIn(2);
        twins.Apply([&](App& app) {
          FakeHost& host = &app == &twins.remembering ? twins.rememberingHost : twins.scratchHost;
          host.answers.push_back(Answer::OK);
          ConvertModelUnits(app);
          if (undo) app.model.frmTolvaneMain.mnuUndo.Click();
        });
        break;
      }
      case 15: {
        // The factors alone, as undo sets them for the units it puts back.
        const bool metric = draw.OneIn(2);
        what = std::string(metric ? "metric" : "Imperial") + " factors";
        twins.Apply([&](App& app) {
          (metric ? SetMetricFactors : SetImperialFactors)(app.model);
          DoCalcs(app);
        });
        break;
      }
      case 19:
      case 20: {
        // Undo puts a whole list back at once: the lines of a walk remembered before the clear.
        const bool redo = draw.OneIn(3);
        what = "clear list " + std::to_string(list) + " by its button, undo" + (redo ? ", redo" : "");
        twins.Apply([&](App& app) {
          FakeHost& host = &app == &twins.remembering ? twins.rememberingHost : twins.scratchHost;
          host.answers.push_back(Answer::Yes);
          ClearAllButton(app.model, list).Click();
          app.model.frmTolvaneMain.mnuUndo.Click();
          if (redo) app.model.frmTolvaneMain.mnuRedo.Click();
        });
        break;
      }
      default: {
        if (!draw.OneIn(3)) continue;
        what = "save and load";
        // Only the remembering program saves: its box is no part of the comparison.
        const std::size_t boxes = twins.rememberingHost.boxes.size();
        SaveModelFile(twins.remembering.session, file, Overwrite::Replace);
        twins.rememberingHost.boxes.resize(boxes);
        twins.Apply([&](App& app) { LoadModelFile(app.session, file); });
        break;
      }
    }
    if (twins.remembering.calc.memory.hardware.held || twins.remembering.calc.memory.wing.ribs.held) ++replayedRuns;
    ASSERT_EQ(Outcome(twins.remembering, twins.rememberingHost), Outcome(twins.scratch, twins.scratchHost))
        << "step " << step << ": " << what;
  }
  EXPECT_GT(replayedRuns, 50) << "the remembering program should have kept its walks most of the time";
}

INSTANTIATE_TEST_SUITE_P(Seeds, ListMemoryDifferential,
                         ::testing::Values(SeedCase{"Seed1", 1}, SeedCase{"Seed2", 2}, SeedCase{"Seed3", 3},
                                           SeedCase{"Seed4", 4}, SeedCase{"Seed5", 5}, SeedCase{"Seed6", 6},
                                           SeedCase{"Seed7", 7}, SeedCase{"Seed8", 8}),
                         CaseName);

// Two hardware lines, each typed within every entry limit, that a hash of their texts could not
// tell apart: they differ in the count and in the weight's first digit only. The second weighs
// 3 x 5.5 = 16.5 oz.
constexpr FirstTexts<kHardwareLine> kFirstTyped{"PeOzEpgrfueSgEH", "1", "2.5[wxkY", "8"};
constexpr FirstTexts<kHardwareLine> kSecondTyped{"PeOzEpgrfueSgEH", "3", "5.5[wxkY", "8"};

void TypeHardware(FrmDefineHW& e, const FirstTexts<kHardwareLine>& texts) { SetEntries(e, kHardwareLine, texts); }

struct LookalikeCase {
  const char* name;
  // Shows the program the first line, then the second, each in the way of the case.
  std::function<void(App&)> showBoth;
};

class ListMemoryLookalikes : public ::testing::TestWithParam<LookalikeCase> {
private:
  ScratchDirectory scratch_{"tolvane_memory"};
};

// Lines that differ are never taken for the lines of the walk before, however alike they are.
TEST_P(ListMemoryLookalikes, ShowTheTotalsOfTheLinesAsTheyAre) {
  FakeHost host;
  FakePrinter printer;
  App app(host, printer);
  GetParam().showBoth(app);
  EXPECT_EQ(app.model.frmTolvaneMain.lbTotalWeight.Caption(), "16.50 oz");
  EXPECT_EQ(app.model.frmDefineHW.lbHWWt.Caption(), "16.50   ");
}

// Each model saved by a program of its own, as two models built the same way in two sessions.
void SaveTyped(const FirstTexts<kHardwareLine>& texts, const std::string& file) {
  FakeHost host;
  FakePrinter printer;
  App app(host, printer);
  TypeHardware(app.model.frmDefineHW, texts);
  app.model.frmDefineHW.cmdHWAdd.Click();
  SaveModelFile(app.session, file, Overwrite::Replace);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListMemoryLookalikes,
                         ::testing::Values(LookalikeCase{"ReplacedInTheEditor",
                                                         [](App& app) {
                                                           FrmDefineHW& e = app.model.frmDefineHW;
                                                           TypeHardware(e, kFirstTyped);
                                                           e.cmdHWAdd.Click();
                                                           TypeHardware(e, kSecondTyped);
                                                           e.lstHWList.SetListIndex(0);
                                                           e.cmdHWReplace.Click();
                                                         }},
                                           LookalikeCase{"OpenedOneAfterTheOther",
                                                         [](App& app) {
                                                           SaveTyped(kFirstTyped, "first.txt");
                                                           SaveTyped(kSecondTyped, "second.txt");
                                                           LoadModelFile(app.session, "first.txt");
                                                           LoadModelFile(app.session, "second.txt");
                                                         }}),
                         CaseName);

struct ReplayCase {
  const char* name;
  std::function<void(App&)> edit;
  // hardware, sheets, formers, wing spars, wing ribs, tail spars, tail ribs
  std::array<bool, kComponentLists> walkedAgain;
};

class ListMemoryReplay : public AppTest, public ::testing::WithParamInterface<ReplayCase> {};

// Which lists a change walks again: each list's remembered first part is marked with a weight no
// line has, which stays only while the memory is used instead of a walk (a spar or rib list weighs
// its remembered shapes at whatever inputs the run finds, so it walks again only for new lines).
TEST_P(ListMemoryReplay, WalksAgainOnlyTheListsWhoseInputsChanged) {
  FillLargeModel(app, 10);
  DoCalcs(app);
  ASSERT_TRUE(host.boxes.empty());
  CalcMemory& memory = app.calc.memory;
  const std::array<ListMemory*, kComponentLists> memories{&memory.hardware,   &memory.sheets,    &memory.formers,
                                                          &memory.wing.spars, &memory.wing.ribs, &memory.tail.spars,
                                                          &memory.tail.ribs};
  constexpr double kMark = 1000.0;
  for (ListMemory* list : memories) {
    ASSERT_TRUE(list->held);
    list->log[0].weight += kMark;
  }
  GetParam().edit(app);
  for (std::size_t list = 0; list < kComponentLists; ++list) {
    const PartLog& log = memories[list]->log;
    EXPECT_EQ(log.Size() == 0 || log[0].weight < kMark / 2, GetParam().walkedAgain[list]) << "list " << list;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ListMemoryReplay,
    ::testing::Values(ReplayCase{"WingLength", [](App& a) { a.model.frmWing.tbLen.SetText("31"); }, {}},
                      ReplayCase{"TailTipWidth", [](App& a) { a.model.frmTail.tbTipWd.SetText("3"); }, {}},
                      ReplayCase{"WingCovering", [](App& a) { a.model.frmTolvaneMain.tbWingCover.SetText("3"); }, {}},
                      ReplayCase{"WingReference", [](App& a) { a.model.frmWing.tbRef.SetText("2"); }, {}},
                      ReplayCase{"TailReference", [](App& a) { a.model.frmTail.tbRef.SetText("-31"); }, {}},
                      ReplayCase{"FuselageReference",
                                 [](App& a) { a.model.frmFus.tbRefPos.SetText("11"); },
                                 {false, true, true, false, false, false, false}},
                      ReplayCase{"FuselageCovering",
                                 [](App& a) { a.model.frmTolvaneMain.tbFusCover.SetText("3"); },
                                 {false, true, false, false, false, false, false}},
                      ReplayCase{"Density",
                                 [](App& a) { a.model.frmTolvaneMain.tbDensityValue[0].SetText("5"); },
                                 {false, true, true, false, false, false, false}},
                      ReplayCase{"MaterialName",
                                 [](App& a) {
                                   a.model.frmTolvaneMain.rdDensity1[0].SetCaption("Pine");
                                   DoCalcs(a);
                                 },
                                 {false, true, true, false, false, false, false}},
                      ReplayCase{"OneHardwareLine",
                                 [](App& a) {
                                   a.model.frmDefineHW.lstHWList.RemoveItem(5);
                                   DoCalcs(a);
                                 },
                                 {true, false, false, false, false, false, false}},
                      ReplayCase{"OneTailSparLine",
                                 [](App& a) {
                                   a.model.frmTail.lstSparList.RemoveItem(5);
                                   DoCalcs(a);
                                 },
                                 {false, false, false, false, false, true, false}},
                      ReplayCase{"OneWingRibLine",
                                 [](App& a) {
                                   a.model.frmWing.lstRibList.RemoveItem(5);
                                   DoCalcs(a);
                                 },
                                 {false, false, false, false, true, false, false}},
                      ReplayCase{"Forgotten",
                                 [](App& a) {
                                   a.calc.memory.Forget();
                                   DoCalcs(a);
                                 },
                                 {true, true, true, true, true, true, true}}),
    CaseName);

}  // namespace
}  // namespace tolvane
