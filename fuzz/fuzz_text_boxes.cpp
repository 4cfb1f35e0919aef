// Arbitrary text typed into every text box through its change handling. The input is a sequence
// of records: one byte choosing the box, then its new text up to a NUL byte.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/app.h"
#include "app/control_registry.h"
#include "app/recalculate.h"
#include "app/report.h"
#include "fuzz_host.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tolvane::FuzzHost host;
  tolvane::FuzzPrinter printer;
  tolvane::App app(host, printer);
  const tolvane::ControlRegistry registry(app);

  std::vector<tolvane::TextBox*> boxes;
  std::vector<tolvane::Label*> buttons;
  for (const auto& [name, control] : registry.All()) {
    if (auto* const* box = std::get_if<tolvane::TextBox*>(&control)) boxes.push_back(*box);
    // The buttons that edit lists and switch units are clicked too, so that texts reach the lines.
    if (name.find(".cmd") != std::string::npos && name.find("Exit") == std::string::npos)
      if (auto* const* label = std::get_if<tolvane::Label*>(&control)) buttons.push_back(*label);
  }

  std::size_t i = 0;
  while (i < size) {
    const std::uint8_t choice = data[i++];
    std::string text;
    while (i < size && data[i] != 0) text += static_cast<char>(data[i++]);
    ++i;
    if (choice < 0xF0) {
      boxes[choice % boxes.size()]->SetText(text);
    } else if (choice == 0xF0) {
      app.model.frmTolvaneMain.rdMetric.Press();
    } else if (choice == 0xF1) {
      app.model.frmTolvaneMain.rdImperial.Press();
    } else {
      buttons[text.size() % buttons.size()]->Click();
    }
  }
  tolvane::DoCalcs(app);
  tolvane::PrintReport(app);
  return 0;
}
