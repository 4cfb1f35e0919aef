#pragma once

#include "cli/report_command.h"

namespace tolvane {

// The real print path for `report --pdf`: the windowed program's printer writing into the named
// PDF file, with Qt started without a display when the report asks for it.
PdfPrinterFactory MakePdfPrinterFactory(int& argc, char** argv);

}  // namespace tolvane
