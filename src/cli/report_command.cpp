#include "cli/report_command.h"

#include <optional>

#include "app/app.h"
#include "app/report.h"
#include "cli/mirror_printer.h"
#include "cli/model_argument.h"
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
  std::optional<std::string> model;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--pdf") {
      if (parsed.pdfPath || i + 1 >= args.size()) {
        err << "tolvane-cli: --pdf takes one OUT.pdf\n";
        return std::nullopt;
      }
      parsed.pdfPath = args[++i];
    } else if (!TakeModelName(args[i], model, err)) {
      return std::nullopt;
    }
  }
  if (!NamedUsableModel(model, "report", err)) return std::nullopt;
  parsed.model = *model;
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
