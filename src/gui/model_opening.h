#pragma once

#include <QString>
#include <QStringList>

class QMimeData;

namespace tolvane {

class App;

// A model given on the command line (`tolvane MODEL`, the program's own name first in
// `arguments`), opened as Open does. Nothing happens without one.
void OpenModelFromArguments(App& app, const QStringList& arguments);

// The local file that a drop onto the main window brings, or nothing when it brings none.
QString DroppedModelFile(const QMimeData* data);

}  // namespace tolvane
