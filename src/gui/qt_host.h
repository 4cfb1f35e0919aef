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
  void BeginReports() override;
  void EndReports() override;
  std::string SystemFileName(const std::string& name) override;
  std::string TextOfFileName(const std::string& systemName) override;

private:
  void ShowSkippedCount();

  QWidget* parent_ = nullptr;
  BoxRunner runBox_;
  int busyDepth_ = 0;

  int batchDepth_ = 0;
  std::set<std::pair<std::string, std::string>> shownInBatch_;
  bool skipRepeats_ = false;
  int skipped_ = 0;
};

}  // namespace tolvane
