#pragma once

#include <QWidget>

#include "model/host.h"

namespace tolvane {

// Message boxes, the beep, the busy pointer and the program's end, for the windows.
class QtHost : public Host {
public:
  void SetParentWindow(QWidget* parent) { parent_ = parent; }

  Answer MessageBox(const std::string& title, const std::string& text, Buttons buttons) override;
  void Beep() override;
  void SetBusy(bool busy) override;
  void ExitProgram() override;

private:
  QWidget* parent_ = nullptr;
  int busyDepth_ = 0;
};

}  // namespace tolvane
