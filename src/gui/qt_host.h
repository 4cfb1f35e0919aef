#pragma once

#include <QWidget>
#include <functional>
#include <set>
#include <utility>

#include "model/host.h"

class QMessageBox;

namespace tolvane {

// Message boxes, the beep, the busy pointer and the program's end, for the windows.
//
// A box that repeats within one recalculation or one load offers to leave the rest of that
// batch's repeats unshown; the main window's status line then says how many were not shown.
//
// A report brought by a keystroke goes to the message bar of the window typed in, and the news
// that a model was loaded or saved to the main window's status line; a box opens over the window
// the user is in, and says which line of a list its trouble arose in.
class QtHost : public Host {
public:
  // Runs a box modally and returns the standard button chosen; tests answer without a modal loop.
  using BoxRunner = std::function<int(QMessageBox&)>;

  QtHost();

  void SetParentWindow(QWidget* parent) { parent_ = parent; }
  void SetBoxRunner(BoxRunner run) { runBox_ = std::move(run); }

  Answer MessageBox(const std::string& title, const std::string& text, Buttons buttons) override;
  void Beep() override;
  void SetBusy(bool busy) override;
  void ExitProgram() override;
  void BoxConcernsLine(const ComponentList& list, int line) override;
  void BeginReports() override;
  void EndReports() override;
  std::string SystemFileName(const std::string& name) override;
  std::string TextOfFileName(const std::string& systemName) override;

private:
  void ShowSkippedCount();
  // The line the next box concerns, in words ("Line 3 of Hardware: Servo ..."), taken once.
  QString TakeLineNote();
  // A report that belongs in a status line or a message bar rather than a box; false when it
  // needs a box.
  bool ShowOutsideBox(const std::string& title, const std::string& text, Buttons buttons);
  QWidget* BoxParent() const;

  QWidget* parent_ = nullptr;
  BoxRunner runBox_;
  int busyDepth_ = 0;
  const ComponentList* noteList_ = nullptr;
  int noteLine_ = -1;
  bool showingSkipped_ = false;

  int batchDepth_ = 0;
  std::set<std::pair<std::string, std::string>> shownInBatch_;
  bool skipRepeats_ = false;
  int skipped_ = 0;
};

}  // namespace tolvane
