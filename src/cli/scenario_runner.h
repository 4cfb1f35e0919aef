#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/control_registry.h"
#include "cli/report_command.h"
#include "cli/scenario_printer.h"
#include "cli/text_host.h"

namespace tolvane {

// One run of the program without windows: the text host and printer, the application in its
// start-up state, and the names of its controls. With a PDF printer, Export PDF writes its file.
struct CliSession {
  explicit CliSession(std::ostream& out, PdfPrinterFactory makePdfPrinter = {})
      : host(out), printer(out, std::move(makePdfPrinter)), app(host, printer), registry(app) {
    host.PreviewOn(printer.Transcript());
  }

  TextHost host;
  ScenarioPrinter printer;
  App app;
  ControlRegistry registry;
};

// Writes a transcript line "MARK list, line N, field: reason" for each list line of the model
// that cannot be right, and returns how many it wrote.
std::size_t WriteLineMarks(const App& app, std::ostream& out);

// Splits a scenario line into words; a word in double quotes keeps its blanks (no escapes).
std::vector<std::string> SplitScenarioLine(const std::string& line);

// Executes a scenario, one command a line, writing the transcript to `out`. Returns the exit
// status: 0 at the end of the script or after a confirmed Exit, 2 at a line that cannot be
// carried out (its number and the reason go to `err`). Export PDF writes its file through
// `makePdfPrinter`; without one it reports that no PDF can be written.
int RunScenario(std::istream& script, std::ostream& out, std::ostream& err,
                const PdfPrinterFactory& makePdfPrinter = {});

}  // namespace tolvane
