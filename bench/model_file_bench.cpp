// Saving and loading a large model: every list filled, through the real files of a temporary
// working directory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "app/app.h"
#include "file/model_file.h"
#include "support/fake_host.h"
#include "support/large_model.h"

namespace tolvane {
namespace {

// A working directory of its own for the benchmark's files, left and removed afterwards.
class ScratchDirectory {
public:
  ScratchDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvane_bench_XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
    std::filesystem::current_path(path_);
  }
  ~ScratchDirectory() {
    std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

void BM_SaveModelFile(benchmark::State& state) {
  ScratchDirectory scratch;
  FakeHost host;
  FakePrinter printer;
  App app(host, printer);
  FillLargeModel(app, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::filesystem::remove("model.txt");
    SaveModelFile(app, "model.txt");
  }
}
BENCHMARK(BM_SaveModelFile)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

void BM_LoadModelFile(benchmark::State& state) {
  ScratchDirectory scratch;
  FakeHost host;
  FakePrinter printer;
  App app(host, printer);
  FillLargeModel(app, static_cast<int>(state.range(0)));
  SaveModelFile(app, "model.txt");
  for (auto _ : state) LoadModelFile(app, "model.txt");
}
BENCHMARK(BM_LoadModelFile)->Arg(1000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvane
