// The vortex lattice's whole solve (laying out the horseshoes, filling the influence matrix, the
// decompositions of each surface alone and of both together) on the program's own lattice. It
// runs when the outline or a setting changes, never on a keystroke in a weight; the largest
// lattice it builds is a wing and a tail of eight panels each, every panel joint a strip edge of
// its own (48 strips and 3 chordwise panels a half surface: 288 unknowns for a wing and a tail
// of one panel each, a few dozen more with the joints).
#include <benchmark/benchmark.h>

#include "calc/vortex_lattice.h"

namespace tolvane {
namespace {

constexpr int kPanelsEach = 8;

// A surface of `panels` panels tapering evenly from the root chord to the tip chord.
LatticeSurface Surface(double front, double halfSpan, double rootChord, double tipChord, double tipFront, int panels) {
  LatticeSurface s{front, rootChord, {}};
  for (int k = 1; k <= panels; ++k) {
    const double t = static_cast<double>(k) / panels;
    s.panels.push_back(
        {halfSpan / panels, rootChord + t * (tipChord - rootChord), t * tipFront, k > panels / 2 ? 3.0 : 0.0});
  }
  return s;
}

void Measure(benchmark::State& state, const LatticeInputs& in) {
  for (auto _ : state) {
    const LatticeFigures f = CalcVortexLattice(in);
    if (!f.neutralPoint) state.SkipWithError("the lattice gives no neutral point");
    benchmark::DoNotOptimize(f.neutralPoint);
  }
}

void BM_LatticeFlyingWing(benchmark::State& state) {
  LatticeInputs in;
  in.wing = Surface(100.0, 60.0, 28.0, 14.0, -42.0, 1);
  Measure(state, in);
}
BENCHMARK(BM_LatticeFlyingWing)->Unit(benchmark::kMillisecond);

void BM_LatticeWingAndTail(benchmark::State& state) {
  LatticeInputs in;
  in.wing = Surface(100.0, 75.0, 25.0, 21.0, -2.0, 1);
  in.second = Surface(27.6, 28.0, 16.2, 11.1, -1.5, 1);
  in.secondHeight = 7.5;
  Measure(state, in);
}
BENCHMARK(BM_LatticeWingAndTail)->Unit(benchmark::kMillisecond);

// The largest lattice: each panel joint adds a strip edge where it does not fall on one already.
void BM_LatticeEightPanelsEach(benchmark::State& state) {
  LatticeInputs in;
  in.wing = Surface(100.0, 75.0, 25.0, 12.0, -6.0, kPanelsEach);
  in.second = Surface(27.6, 28.0, 16.2, 8.0, -3.0, kPanelsEach);
  in.secondHeight = 7.5;
  Measure(state, in);
}
BENCHMARK(BM_LatticeEightPanelsEach)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvane
