#pragma once

#include <functional>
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

// Renders the balance drawing of `app` into the PNG file `path`; false when it cannot be written.
using DrawingRenderer = std::function<bool(const App& app, const std::string& path)>;

// One run of the program without windows: the text host and printer, the application in its
// start-up state, and the names of its controls. With a PDF printer, Export PDF writes its file;
// with a renderer, Save as PNG writes its image.
struct CliSession {
  explicit CliSession(std::ostream& out, PdfPrinterFactory makePdfPrinter = {}, DrawingRenderer renderDrawing = {})
      : host(out), printer(out, std::move(makePdfPrinter)), app(host, printer), registry(app) {
    host.PreviewOn(printer.Transcript());
    if (renderDrawing)
      host.RenderDrawingWith(
          [this, render = std::move(renderDrawing)](const std::string& path) { return render(app, path); });
  }
  CliSession(const CliSession&) = delete;
  CliSession& operator=(const CliSession&) = delete;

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
// `makePdfPrinter`, Save as PNG through `renderDrawing`; without them each reports that it could
// not write its file.
int RunScenario(std::istream& script, std::ostream& out, std::ostream& err,
                const PdfPrinterFactory& makePdfPrinter = {}, const DrawingRenderer& renderDrawing = {});

}  // namespace tolvane
