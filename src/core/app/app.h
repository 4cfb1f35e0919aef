#pragma once

#include "app/recalculate.h"
#include "calc/calc_state.h"
#include "model/errors.h"
#include "model/host.h"
#include "model/session.h"
#include "model/undo_history.h"
#include "model/windows.h"

namespace tolvane {

// The running program without its windows: the model with every window's controls, the host and
// the printer it reaches the outside through, and the state its routines share.
class App {
public:
  // Wires every control's handlers and runs the start-up steps; nothing is recalculated.
  App(Host& host, Printer& printer);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  AircraftModel model;
  Host& host;
  Printer& printer;
  ErrorTable errorTable;
  ErrorReporter reporter{host, errorTable};
  CalcState calc;
  UndoHistory history;
  // What the editing and file commands work with; what they change is recalculated as any edit is.
  Session session{model, host, reporter, [this] { DoCalcs(*this); }, [this] { RecalculateRestored(*this); }, &history};
};

}  // namespace tolvane
