// A keystroke in a recalculating field with the largest model: every component list at 32767
// lines, the windows built, and the time until every view has taken in the change.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>
#include <optional>

#include "app/app.h"
#include "gui/program_windows.h"
#include "support/fake_host.h"
#include "support/large_model.h"

namespace tolvane {
namespace {

// Shows the four editors beside the main window, which is shown from the start; their lists are
// the ones a recalculation rewrites.
void ShowEditors(App& app) {
  app.model.frmDefineHW.frm.Show();
  app.model.frmFus.frm.Show();
  app.model.frmWing.frm.Show();
  app.model.frmTail.frm.Show();
}

enum Views { kNoWindows = -1, kHidden = 0, kShown = 1 };

// The argument says whether the editors are shown, built but hidden, or not built at all (the
// core's own share of the time).
void BM_KeystrokeInDensityField(benchmark::State& state) {
  FakeHost host;
  FakePrinter printer;
  App app(host, printer);
  FillLargeModel(app, ComponentList::kMaxLines);
  std::optional<ProgramWindows> windows;
  if (state.range(0) != kNoWindows) windows.emplace(app);
  if (state.range(0) == kShown) ShowEditors(app);
  TextBox& density = app.model.frmTolvaneMain.tbDensityValue[1];
  density.SetText("9");
  QCoreApplication::processEvents();

  bool flip = false;
  for (auto _ : state) {
    density.SetText((flip = !flip) ? "8" : "9");
    QCoreApplication::processEvents();
  }
  state.counters["lines"] = 7.0 * ComponentList::kMaxLines;
}
BENCHMARK(BM_KeystrokeInDensityField)
    ->Arg(kNoWindows)
    ->Arg(kHidden)
    ->Arg(kShown)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace tolvane

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
