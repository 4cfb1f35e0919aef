#include "gui/conversions_window.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "gui/window_parts.h"
#include "model/windows.h"

namespace tolvane {

namespace {
constexpr int kBoxColumns = 12;
QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }
}  // namespace

ConversionsWindow::ConversionsWindow(FrmConversions& tool, QWidget* parent) : ToolWindow(tool.frm, parent) {
  auto* layout = new QVBoxLayout(this);
  auto* rows = new QGridLayout;
  Label* headings[] = {&tool.lbinchcm, &tool.Label1, &tool.Label2, &tool.Label3};
  const char* headingNames[] = {"lbinchcm", "Label1", "Label2", "Label3"};
  for (int i = 0; i < 4; ++i) {
    const auto at = static_cast<std::size_t>(i);
    rows->addWidget(MakeHeading(*headings[at], headingNames[at], this), 2 * i, 0, 1, 2);
    rows->addWidget(MakeEntry(tool.tbLeft[at], Indexed("tbLeft", i), this, kBoxColumns), 2 * i + 1, 0);
    rows->addWidget(MakeEntry(tool.tbRight[at], Indexed("tbRight", i), this, kBoxColumns), 2 * i + 1, 1);
  }
  rows->setColumnStretch(2, 1);
  rows->addWidget(MakeButton(tool.cmdHide, "cmdHide", this), 7, 3);
  layout->addLayout(rows);

  layout->addWidget(MakeHeading(tool.lbCalcDensity, "lbCalcDensity", this));
  auto* calculator = new QHBoxLayout;
  for (int i = 0; i < 4; ++i)
    calculator->addWidget(
        MakeEntry(tool.tbCalcDens[static_cast<std::size_t>(i)], Indexed("tbCalcDens", i), this, kBoxColumns));
  calculator->addWidget(MakeHeading(tool.lbEquals, "lbEquals", this));
  QLabel* density = MakeHeading(tool.lbDensity, "lbDensity", this);
  density->setMinimumWidth(density->fontMetrics().horizontalAdvance(QString(kBoxColumns, QLatin1Char('0'))));
  calculator->addWidget(density);
  calculator->addStretch();
  layout->addLayout(calculator);
}

}  // namespace tolvane
