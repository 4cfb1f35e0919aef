// Arbitrary bytes as a model file, loaded and saved; the saved file loaded into a fresh program
// and saved again. A file that the program wrote must load back without a failure into the same
// model, so the two saves must hold the same bytes.
//
// The save writes its working file into the working directory and renames it into place, so the
// target works in a directory of its own (on a memory file system where there is one, as every
// save forces its file to the disk). Give it its corpus directories as absolute paths.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "app/app.h"
#include "file/model_file.h"
#include "fuzz_host.h"

namespace {

namespace fs = std::filesystem;

// Remembers the titles of the boxes shown, which tell how a load or a save ended.
class RecordingHost : public tolvane::FuzzHost {
public:
  tolvane::Answer MessageBox(const std::string& title, const std::string& text, tolvane::Buttons buttons) override {
    titles.insert(title);
    return FuzzHost::MessageBox(title, text, buttons);
  }
  bool Showed(const std::string& title) const { return titles.count(title) != 0; }
  std::set<std::string> titles;
};

std::string ReadWholeFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Saves under a name that does not exist yet, so that no overwrite question or backup comes in.
std::string SaveAndRead(tolvane::App& app, const std::string& name) {
  fs::remove(name);
  tolvane::SaveModelFile(app.session, name);
  return ReadWholeFile(name);
}

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

fs::path& WorkingDirectory() {
  static fs::path directory;
  return directory;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::error_code ec;
  const fs::path memory("/dev/shm");
  const fs::path base = fs::is_directory(memory, ec) ? memory : fs::temp_directory_path();
  std::string directory = (base / "tolvane-fuzz-save-XXXXXX").string();
  if (::mkdtemp(directory.data()) == nullptr || ::chdir(directory.c_str()) != 0) Fail("no working directory");
  WorkingDirectory() = directory;
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(WorkingDirectory(), ignored);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::ofstream("input.txt", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  RecordingHost host;
  tolvane::FuzzPrinter printer;
  tolvane::App first(host, printer);
  tolvane::LoadModelFile(first.session, "input.txt");
  host.titles.clear();
  const std::string saved = SaveAndRead(first, "first.txt");
  if (host.Showed("File Save Error")) Fail("the first save failed");

  tolvane::App second(host, printer);
  host.titles.clear();
  tolvane::LoadModelFile(second.session, "first.txt");
  if (host.Showed("File Load Error")) Fail("a file the program wrote does not load");
  const std::string resaved = SaveAndRead(second, "second.txt");
  if (resaved != saved) Fail("saving the loaded save gives other bytes");
  return 0;
}
