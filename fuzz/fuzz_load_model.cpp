// Arbitrary bytes as a model file: the load, a recalculation and the report must survive them.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/recalculate.h"
#include "app/report.h"
#include "file/model_file.h"
#include "fuzz_host.h"

namespace {

const std::filesystem::path& ModelPath() {
  static const std::filesystem::path path = [] {
    char pattern[] = "/tmp/tolvane-fuzz-XXXXXX";
    return std::filesystem::path(mkdtemp(pattern)) / "model.txt";
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (std::FILE* file = std::fopen(ModelPath().c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  tolvane::FuzzHost host;
  tolvane::FuzzPrinter printer;
  tolvane::App app(host, printer);
  tolvane::LoadModelFile(app.session, ModelPath().string());
  tolvane::DoCalcs(app);
  tolvane::PrintReport(app);
  return 0;
}
