#pragma once

#include <string>
#include <vector>

#include "app/print_zones.h"
#include "model/host.h"

namespace tolvane {

// Answers every question with its first button (OK or Yes) and prints nowhere, so that a fuzz
// run goes through every path a willing user would take.
class FuzzHost : public Host {
public:
  Answer MessageBox(const std::string&, const std::string&, Buttons buttons) override {
    return buttons == Buttons::YesNo ? Answer::Yes : Answer::OK;
  }
  void Beep() override {}
  void SetBusy(bool) override {}
  void ExitProgram() override {}
};

class FuzzPrinter : public Printer {
public:
  int FontCount() override { return 2; }
  std::string FontName(int index) override { return index == 0 ? "Arial" : "Courier New"; }
  std::string CurrentFontName() override { return font_; }
  void SetFontName(const std::string& name) override { font_ = name; }
  int FontSize() override { return size_; }
  void SetFontSize(int points) override { size_ = points; }
  void PrintLine(const std::vector<std::string>& items) override { printed_ += LayOutPrintZones(items).size(); }
  void NewPage() override {}
  void EndDoc() override {}

private:
  std::string font_ = "Arial";
  int size_ = 10;
  std::size_t printed_ = 0;
};

}  // namespace tolvane
