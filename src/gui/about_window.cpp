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
  QLabel* name = MakeLabel(about, about.lbInfo, this);
  QFont big = name->font();
  big.setPointSizeF(big.pointSizeF() * kHeadingScale);
  big.setBold(true);
  name->setFont(big);
  layout->addWidget(name, 0, Qt::AlignHCenter);
  layout->addWidget(MakeLabel(about, about.Label4, this), 0, Qt::AlignHCenter);
  for (Label* label : {&about.lbPurpose, &about.lbCredits}) {
    QLabel* widget = MakeLabel(about, *label, this);
    widget->setWordWrap(true);
    widget->setAlignment(Qt::AlignHCenter);
    layout->addWidget(widget);
  }
  QPushButton* close = MakeButton(about, about.cmdClose, this);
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
