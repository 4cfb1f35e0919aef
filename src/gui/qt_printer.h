#pragma once

#include "model/host.h"

namespace tolvane {

// The report's printer for the windowed program.
class QtPrinter : public Printer {
public:
  int FontCount() override { return 0; }
  std::string FontName(int) override { return {}; }
  std::string CurrentFontName() override { return fontName_; }
  void SetFontName(const std::string& name) override { fontName_ = name; }
  int FontSize() override { return fontSize_; }
  void SetFontSize(int points) override { fontSize_ = points; }
  void PrintLine(const std::vector<std::string>&) override {}
  void NewPage() override {}
  void EndDoc() override {}

private:
  std::string fontName_;
  int fontSize_ = 10;
};

}  // namespace tolvane
