#include "gui/about_window.h"

#include <QShortcut>
#include <QVBoxLayout>

#include "gui/window_parts.h"
#include "model/windows.h"

namespace tolvane {

namespace {
constexpr double kHeadingScale = 2.0;
}

AboutWindow::AboutWindow(FrmAbout& about, QWidget* parent) : ToolWindow(about.frm, parent) {
  auto* layout = new QVBoxLayout(this);
  QLabel* name = MakeLabel(about.lbInfo, "lbInfo", this);
  QFont big = name->font();
  big.setPointSizeF(big.pointSizeF() * kHeadingScale);
  big.setBold(true);
  name->setFont(big);
  layout->addWidget(name, 0, Qt::AlignHCenter);
  layout->addWidget(MakeLabel(about.Label4, "Label4", this), 0, Qt::AlignHCenter);
  for (auto [label, labelName] : {std::pair{&about.lbPurpose, "lbPurpose"}, std::pair{&about.lbCredits, "lbCredits"}}) {
    QLabel* widget = MakeLabel(*label, labelName, this);
    widget->setWordWrap(true);
    widget->setAlignment(Qt::AlignHCenter);
    layout->addWidget(widget);
  }
  QPushButton* close = MakeButton(about.cmdClose, "cmdClose", this);
  layout->addWidget(close, 0, Qt::AlignHCenter);
  // Escape and Enter close the window, as they close a box.
  for (const int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this, [&about] { about.cmdClose.Click(); });
  }
  setFocusProxy(close);
  setFixedWidth(360);
}

}  // namespace tolvane
