#pragma once

#include <QFont>

namespace tolvane {

// The fixed-pitch font of the lists and the report: Courier New where the system has it, else a
// font with its metrics (Liberation Mono), else the system's own fixed-pitch font.
QFont FixedPitchFont(double points);

// Whether the named family is installed and fixed-pitch, so that columns line up in it.
bool IsFixedPitchFamily(const QString& family);

}  // namespace tolvane
