#pragma once

#include <QObject>

class QWidget;

namespace tolvane {

class App;
class QtPrinter;

// Where Print goes from the windows: it asks with the standard print dialog when a printer is
// installed, or, when none is, for a PDF file as File > Export PDF does, through the host.
class ReportOutput : public QObject {
  Q_OBJECT
public:
  ReportOutput(App& app, QtPrinter& printer, QWidget* window);
};

}  // namespace tolvane
