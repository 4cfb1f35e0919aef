#include "cli/report_command.h"

#include <optional>

#include "app/app.h"
#include "app/report.h"
#include "cli/text_host.h"
#include "file/model_file.h"

namespace tolvane {
namespace {

struct ReportArguments {
  std::string model;
  std::optional<std::string> pdfPath;
};

std::optional<ReportArguments> ParseReportArguments(const std::vector<std::string>& args, std::ostream& err) {
  ReportArguments parsed;
  bool haveModel = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pdf") {
      if (parsed.pdfPath || i + 1 >= args.size()) {
        err << "tolvane-cli: --pdf takes one OUT.pdf\n";
        return std::nullopt;
      }
      parsed.pdfPath = args[++i];
    } else if (!haveModel && args[i].rfind("--", 0) != 0) {
      parsed.model = args[i];
      haveModel = true;
    } else {
      err << "tolvane-cli: unexpected argument '" << args[i] << "'\n";
      return std::nullopt;
    }
  }
  if (!haveModel) {
    err << "tolvane-cli: report needs a MODEL\n";
    return std::nullopt;
  }
  if (!UsableModelName(parsed.model, err)) return std::nullopt;
  return parsed;
}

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

int LoadAndPrint(const std::string& model, TextHost& host, Printer& printer) {
  App app(host, printer);
  const bool loaded = LoadModelFile(app.session, model) == LoadOutcome::Loaded;
  host.QueueAnswer(Answer::OK);
  PrintReport(app);
  return loaded ? kReportLoaded : kReportLoadFailed;
}

}  // namespace

bool UsableModelName(const std::string& model, std::ostream& err) {
  // The file dialog's name box holds one line of text; an empty name or one with a line break
  // cannot be typed there.
  if (model.empty() || model.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) {
    err << "tolvane-cli: the MODEL name cannot be used as a file name\n";
    return false;
  }
  return true;
}

int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const PdfPrinterFactory& makePdfPrinter) {
  const std::optional<ReportArguments> parsed = ParseReportArguments(args, err);
  if (!parsed) return kReportUsage;
  if (parsed->pdfPath && !makePdfPrinter) {
    err << "tolvane-cli: --pdf is not available in this build\n";
    return kReportUsage;
  }

  TextHost host(out);
  TextPrinter transcript(out);
  if (!parsed->pdfPath) return LoadAndPrint(parsed->model, host, transcript);

  const std::shared_ptr<Printer> pdf = makePdfPrinter(*parsed->pdfPath);
  MirrorPrinter both(*pdf, transcript);
  const int status = LoadAndPrint(parsed->model, host, both);
  if (both.Delivered()) return status;
  err << "tolvane-cli: the PDF could not be written to " << *parsed->pdfPath << "\n";
  return kReportPrintFailed;
}

}  // namespace tolvane
