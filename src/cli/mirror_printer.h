#pragma once

#include <string>
#include <vector>

#include "model/errors.h"
#include "model/host.h"

namespace tolvane {

// Sends the report to the PDF printer and to the transcript alike. The PDF side, the real print
// path, answers the questions about fonts and prints each line first, so that a line it fails on
// is not written to the transcript either. It remembers whether the PDF side failed anywhere, so
// that a report that was shown as incomplete never passes for a written PDF.
class MirrorPrinter : public Printer {
  template <class Call>
  auto OnPrimary(Call&& call) {
    try {
      return call();
    } catch (const Failure&) {
      failed_ = true;
      throw;
    }
  }

public:
  MirrorPrinter(Printer& primary, Printer& copy) : primary_(primary), copy_(copy) {}

  // The PDF side took every line and wrote its document.
  bool Delivered() const { return ended_ && !failed_; }

  int FontCount() override {
    return OnPrimary([this] { return primary_.FontCount(); });
  }
  std::string FontName(int index) override {
    return OnPrimary([&] { return primary_.FontName(index); });
  }
  std::string CurrentFontName() override { return primary_.CurrentFontName(); }
  void SetFontName(const std::string& name) override {
    OnPrimary([&] { primary_.SetFontName(name); });
    copy_.SetFontName(name);
  }
  int FontSize() override { return primary_.FontSize(); }
  void SetFontSize(int points) override {
    OnPrimary([&] { primary_.SetFontSize(points); });
    copy_.SetFontSize(points);
  }
  void PrintLine(const std::vector<std::string>& items) override {
    OnPrimary([&] { primary_.PrintLine(items); });
    copy_.PrintLine(items);
  }
  void NewPage() override {
    OnPrimary([this] { primary_.NewPage(); });
    copy_.NewPage();
  }
  void EndDoc() override {
    OnPrimary([this] { primary_.EndDoc(); });
    ended_ = true;
    copy_.EndDoc();
  }
  void AbortDoc() override {
    primary_.AbortDoc();
    copy_.AbortDoc();
  }

private:
  Printer& primary_;
  Printer& copy_;
  bool ended_ = false;
  bool failed_ = false;
};

}  // namespace tolvane
