#pragma once

#include <functional>

#include "model/errors.h"
#include "model/host.h"
#include "model/undo_history.h"
#include "model/windows.h"

namespace tolvane {

// The model being worked on, with what the editing and file commands reach beyond it: the host
// for questions, beeps and the disk's names, the reporter for the failures they catch, and the
// recalculation that follows a change they make themselves, and the history that makes a command
// one step. The program holds one for its whole run; the commands keep copies of it in their
// handlers.
struct Session {
  AircraftModel& model;
  Host& host;
  const ErrorReporter& reporter;
  std::function<void()> recalculate;
  // After values were put into the model without their change handling (a load, an undo): shows
  // the units in force and recalculates once.
  std::function<void()> recalculateRestored;
  UndoHistory* history = nullptr;
};

}  // namespace tolvane
