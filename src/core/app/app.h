#pragma once

#include <array>
#include <string_view>

#include "calc/calc_state.h"
#include "model/errors.h"
#include "model/host.h"
#include "model/undo_history.h"
#include "model/windows.h"

namespace tolvane {

// The running program without its windows: the model with every window's controls, the host and
// the printer it reaches the outside through, and the state its routines share.
class App : public AircraftModel {
public:
  // Wires every control's handlers and runs the start-up steps; nothing is recalculated.
  App(Host& host, Printer& printer);
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  Host& host;
  Printer& printer;
  ErrorTable errorTable;
  CalcState calc;
  UndoHistory history;

  bool DialogSaves = false;   // the file dialog's OK saves (true) or loads (false)
  bool LeftIsSource = false;  // the conversions window: the user types on the left-hand side
  std::array<double, 4> ConvFactor{};
};

// Reports a caught failure once, as ShowError with the program's error table.
void ShowError(App& app, int number, std::string_view context, std::string_view title);

}  // namespace tolvane
