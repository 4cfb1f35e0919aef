#pragma once

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/host.h"

namespace tolvane {

// Makes the printer that renders the report into a PDF file at `path`. A build with the Qt print
// path supplies one; without it `--pdf` is refused as not available.
using PdfPrinterFactory = std::function<std::shared_ptr<Printer>(const std::string& path)>;

// Exit statuses of the report command.
inline constexpr int kReportLoaded = 0;
inline constexpr int kReportLoadFailed = 1;
inline constexpr int kReportUsage = 2;
inline constexpr int kReportPrintFailed = 3;

// `tolvane-cli report MODEL [--pdf OUT.pdf]`, given the words after "report": loads MODEL as the
// file dialog's OK does, then prints the report as the Print command does with "Print Data?"
// answered OK. The transcript goes to `out`, usage errors to `err`. Returns 0 when the load ended
// with its " Loaded OK" message, 1 when it reported a failure, 2 for a usage error, 3 when the PDF
// could not be written whole (the report says why; nothing is left under OUT.pdf's name).
int RunReportCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const PdfPrinterFactory& makePdfPrinter = {});

}  // namespace tolvane
