#include "app/report.h"

#include "app/app.h"

namespace tolvane {

void PrintReport(App&) {}

}  // namespace tolvane
