// The memory of the undo history on the largest model: every one of the seven lists holds 32,767
// lines. Each benchmark makes a hundred steps of one kind and undoes them all; the counters give
// the bytes the hundred steps hold (history_KB), the bytes of one copy of the model's lines
// (model_KB) and the first over the second (of_model).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "app/app.h"
#include "app/recalculate.h"
#include "support/fake_host.h"
#include "support/large_model.h"

namespace tolvane {
namespace {

constexpr int kSteps = 100;
constexpr double kBytesPerKilobyte = 1024.0;

std::size_t ModelLineBytes(const App& app) {
  std::size_t bytes = 0;
  for (const ComponentList* list :
       {&app.model.frmDefineHW.lstHWList, &app.model.frmFus.lstFusList, &app.model.frmFus.lstFormList,
        &app.model.frmWing.lstSparList, &app.model.frmWing.lstRibList, &app.model.frmTail.lstSparList,
        &app.model.frmTail.lstRibList})
    for (int i = 0; i < list->ListCount(); ++i) bytes += sizeof(std::string) + list->Line(i).capacity();
  return bytes;
}

// Makes kSteps steps with `step(i)` on a fresh largest model, records the memory they hold, then
// undoes them all; the time is that of the steps and the undos with their recalculations.
void MeasureSteps(benchmark::State& state, const std::function<void(App&, int)>& step) {
  FakeHost host;
  FakePrinter printer;
  std::size_t historyBytes = 0;
  std::size_t modelBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto app = std::make_unique<App>(host, printer);
    FillLargeModel(*app, ComponentList::kMaxLines);
    DoCalcs(*app);
    modelBytes = ModelLineBytes(*app);
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) step(*app, i);
    historyBytes = app->history.MemoryUsed();
    for (int i = 0; i < kSteps; ++i) app->model.frmTolvaneMain.mnuUndo.Click();
  }
  state.counters["history_KB"] = static_cast<double>(historyBytes) / kBytesPerKilobyte;
  state.counters["model_KB"] = static_cast<double>(modelBytes) / kBytesPerKilobyte;
  state.counters["of_model"] = static_cast<double>(historyBytes) / static_cast<double>(modelBytes);
}

// A hundred edits of a recalculating field, each its own step (the focus enters it anew).
void BM_UndoFieldEdits(benchmark::State& state) {
  MeasureSteps(state, [](App& app, int i) {
    app.model.frmFus.tbRefPos.Focus();
    app.model.frmFus.tbRefPos.SetText(std::to_string(12 + i));
  });
}
BENCHMARK(BM_UndoFieldEdits)->Unit(benchmark::kMillisecond)->Iterations(1);

// A hundred Replace steps on the wing's spar list, one line each.
void BM_UndoReplaceLines(benchmark::State& state) {
  MeasureSteps(state, [](App& app, int i) {
    app.model.frmWing.lstSparList.SetListIndex(static_cast<std::int16_t>(i));
    app.model.frmWing.cmdSparCopy.Click();
    app.model.frmWing.tbSparLength.SetText(std::to_string(40 + i));
    app.model.frmWing.cmdSparReplace.Click();
  });
}
BENCHMARK(BM_UndoReplaceLines)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tolvane
