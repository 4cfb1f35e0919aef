#include "cli/report_command.h"

#include <optional>

#include "app/app.h"
#include "app/report.h"
#include "cli/mirror_printer.h"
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
