#include "gui/about_window.h"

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
  layout->addWidget(MakeButton(about.cmdClose, "cmdClose", this), 0, Qt::AlignHCenter);
  setFixedWidth(360);
}

}  // namespace tolvane
