#include <benchmark/benchmark.h>

#include <string>

#include "app/recalculate.h"
#include "support/fake_host.h"
#include "support/large_model.h"

namespace tolvane {
namespace {

constexpr int kComponentLists = 7;

// One whole recalculation, weights and contribution columns, per iteration; the time is also
// given per component line.
void BM_DoCalcs(benchmark::State& state) {
  FakeHost host;
  FakePrinter printer;
  App app(host, printer);
  const auto lines = static_cast<int>(state.range(0));
  FillLargeModel(app, lines);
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
