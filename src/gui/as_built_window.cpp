#include "gui/as_built_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/control_registry.h"
#include "gui/bindings.h"
#include "gui/window_parts.h"
#include "qtprint/qt_text.h"

namespace tolvane {
namespace {

constexpr int kWeighingColumns = 10;
constexpr int kSupportColumns = 8;
constexpr QSize kStartSize{1000, 560};

QLabel* WrappingLabel(Label& caption, const char* name, QWidget* parent) {
  QLabel* label = MakeLabel(caption, QString::fromLatin1(name), parent);
  label->setWordWrap(true);
  return label;
}

}  // namespace

AsBuiltWindow::AsBuiltWindow(App& app, QWidget* parent) : ToolWindow(app.model.frmAsBuilt.frm, parent), app_(app) {
  FrmAsBuilt& w = app_.model.frmAsBuilt;
  auto* layout = new QVBoxLayout(ScrollingBody());
  auto* top = new QHBoxLayout;
  auto* table = new QVBoxLayout;
  table->addWidget(MakeHeading(w.lbTableHead, QStringLiteral("lbTableHead"), this));
  table->addWidget(MakeList(w.lstTable, QStringLiteral("lstTable"), this, QStringLiteral("Groups and lines")), 1);
  top->addLayout(table, 3);
  top->addLayout(CreateWeighing(), 2);
  layout->addLayout(top, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(CreateScale(), 2);
  bottom->addWidget(CreateCases(), 3);
  layout->addLayout(bottom, 1);
  layout->addLayout(ButtonRow({{&w.cmdHide, "cmdHide"}}, this));
  resize(kStartSize);
}

// The weighing of the selected group or line, and the totals both ways.
QLayout* AsBuiltWindow::CreateWeighing() {
  FrmAsBuilt& w = app_.model.frmAsBuilt;
  auto* grid = new QGridLayout;
  int row = 0;
  for (auto [label, labelName, box, boxName] : {std::tuple{&w.lbWeighed, "lbWeighed", &w.tbWeighed, "tbWeighed"},
                                                {&w.lbMeasuredCG, "lbMeasuredCG", &w.tbMeasuredCG, "tbMeasuredCG"}}) {
    QLabel* caption = MakeLabel(*label, QString::fromLatin1(labelName), this);
    QLineEdit* entry = MakeEntry(*box, QString::fromLatin1(boxName), this, kWeighingColumns);
    caption->setBuddy(entry);
    grid->addWidget(caption, row, 0);
    grid->addWidget(entry, row++, 1);
  }
  grid->addLayout(ButtonRow({{&w.cmdSetWeighed, "cmdSetWeighed"}, {&w.cmdClearWeighed, "cmdClearWeighed"}}, this),
                  row++, 0, 1, 2);
  for (auto [heading, headingName, value, valueName] :
       {std::tuple{&w.headEstimate, "headEstimate", &w.lbEstimate, "lbEstimate"},
        {&w.headAsBuilt, "headAsBuilt", &w.lbAsBuilt, "lbAsBuilt"}}) {
    grid->addWidget(MakeLabel(*heading, QString::fromLatin1(headingName), this), row, 0);
    grid->addWidget(MakeLabel(*value, QString::fromLatin1(valueName), this), row++, 1);
  }
  grid->setRowStretch(row, 1);
  return grid;
}

// Two or three supports, a position and a reading each, and what they give.
QWidget* AsBuiltWindow::CreateScale() {
  FrmAsBuilt& w = app_.model.frmAsBuilt;
  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("frScale"));
  BindGroupBox(frame, w.frScale);
  auto* grid = new QGridLayout(frame);
  grid->addWidget(MakeLabel(w.lbSupport, QStringLiteral("lbSupport"), frame), 0, 0);
  grid->addWidget(MakeLabel(w.lbSupportPos, QStringLiteral("lbSupportPos"), frame), 0, 1);
  grid->addWidget(MakeLabel(w.lbSupportReading, QStringLiteral("lbSupportReading"), frame), 0, 2);
  // The entries keep to the left; the result below has the frame's width.
  grid->setColumnStretch(3, 1);
  for (std::size_t i = 0; i < kMostSupports; ++i) {
    const int row = static_cast<int>(i) + 1;
    grid->addWidget(new QLabel(QString::number(row), frame), row, 0);
    QLineEdit* position = MakeEntry(w.tbSupportPos[i], ToQt(Indexed("tbSupportPos", i)), frame, kSupportColumns);
    QLineEdit* reading = MakeEntry(w.tbSupportReading[i], ToQt(Indexed("tbSupportReading", i)), frame, kSupportColumns);
    position->setAccessibleName(tr("Support %1 position").arg(row));
    reading->setAccessibleName(tr("Support %1 reading").arg(row));
    MarkPosition(position);
    grid->addWidget(position, row, 1);
    grid->addWidget(reading, row, 2);
  }
  const int next = static_cast<int>(kMostSupports) + 1;
  grid->addWidget(WrappingLabel(w.lbScale, "lbScale", frame), next, 0, 1, 4);
  grid->addWidget(WrappingLabel(w.lbScaleBalance, "lbScaleBalance", frame), next + 1, 0, 1, 4);
  grid->setRowStretch(next + 2, 1);
  return frame;
}

// The changes of the loading cases as a list with its entry row, and each case's figures.
QWidget* AsBuiltWindow::CreateCases() {
  FrmAsBuilt& w = app_.model.frmAsBuilt;
  auto* frame = new QGroupBox(this);
  frame->setObjectName(QStringLiteral("frCases"));
  BindGroupBox(frame, w.frCases);
  auto* layout = new QVBoxLayout(frame);
  layout->addWidget(MakeHeading(w.lbCaseHead, QStringLiteral("lbCaseHead"), frame));
  EntryColumns entries(frame, app_.model.frmTolvaneMain);
  AddLineEntries(entries, w, kCaseLine);
  entries.PressOnEnter(w.cmdCaseAdd);
  entries.Row()->addStretch();
  layout->addLayout(entries.Row());
  layout->addWidget(
      MakeList(w.lstCases, QStringLiteral("lstCases"), frame, QStringLiteral("Loading cases"), &w.cmdCaseDelete), 1);
  layout->addLayout(ButtonRow(
      {{&w.cmdCaseAdd, "cmdCaseAdd"}, {&w.cmdCaseReplace, "cmdCaseReplace"}, {&w.cmdCaseDelete, "cmdCaseDelete"}},
      frame));
  layout->addWidget(MakeList(w.lstCaseFigures, QStringLiteral("lstCaseFigures"), frame,
                             QStringLiteral("Figures of the loading cases")),
                    2);
  layout->addWidget(WrappingLabel(w.lbCaseRange, "lbCaseRange", frame));
  return frame;
}

}  // namespace tolvane
