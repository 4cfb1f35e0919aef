#include <benchmark/benchmark.h>

#include <string>

#include "calc/recalculation.h"
#include "core/calc/model_lines.h"
#include "support/fake_host.h"

namespace tolvane {
namespace {

constexpr int kComponentLists = 7;
constexpr int kLongestRun = 10;

// A model with `lines` lines in each of its seven component lists, every kind of line built as
// its editor builds it: materials by name and by number, covered and bare sheets, tapered and
// swept spars, single ribs and runs of up to ten ribs.
void BuildModel(App& app, int lines) {
  app.frmWing.tbRootWd.SetText("10");
  app.frmWing.tbTipFr.SetText("-1");
  app.frmWing.tbTipWd.SetText("7");
  app.frmWing.tbLen.SetText("30");
  app.frmTail.tbRef.SetText("-30");
  app.frmTail.tbRootWd.SetText("6");
  app.frmTail.tbTipWd.SetText("4");
  const char* const materials[] = {"Md Balsa", "Lt Balsa", "8", "Spruce", "22.5"};
  for (int i = 0; i < lines; ++i) {
    const std::string n = std::to_string(1 + i % 4);
    const std::string pos = std::to_string(i % 40 - 10) + ".5";
    const std::string size = "0." + std::to_string(1 + i % 9);
    const std::string_view density = materials[i % 5];
    AppendHardware(app, {"Servo", n, "0.75", pos});
    AppendFormer(app, {"Former", n, pos, "2.5", "3", size, density});
    AppendSheet(app, {"Side", n, pos, "-12", "2.5", "1.5", size, density}, i % 2 == 0);
    for (FlyingSurface* s : {&app.frmWing, &app.frmTail}) {
      AppendSpar(*s, {"Spar", n, "-2", "0.25", "-2.5", size, "0.375", "0.25", "28", density});
      AppendRib(*s, {"Rib", std::to_string(1 + i % kLongestRun), "0", "0", "-3", "1.2", "-10", "0.1", "-0.5", "-7.5",
                     "0.0625", density});
    }
  }
}

// One whole recalculation, weights and contribution columns, per iteration; the time is also
// given per component line.
void BM_DoCalcs(benchmark::State& state) {
  FakeHost host;
  FakePrinter printer;
  App app(host, printer);
  const auto lines = static_cast<int>(state.range(0));
  BuildModel(app, lines);
  DoCalcs(app);  // the columns are in place from here on, as in a model being edited
  if (!host.boxes.empty()) state.SkipWithError("the generated model reports a failure");
  for (auto _ : state) {
    DoCalcs(app);
    benchmark::DoNotOptimize(app.calc.TotalWeight);
  }
  state.counters["per_line"] =
      benchmark::Counter(static_cast<double>(lines) * kComponentLists,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_DoCalcs)->Arg(100)->Arg(1000)->Arg(32767)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tolvane
