#include "gui/main_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/app.h"
#include "gui/bindings.h"
#include "gui/window_binding.h"
#include "gui/window_parts.h"

namespace tolvane {

namespace {

QAction* AddMenuItem(QMenu* menu, Button& item, const char* name, QKeySequence shortcut) {
  auto* action = menu->addAction(QString());
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(shortcut);
  BindAction(action, item);
  return action;
}

// A menu reached from the keyboard with Alt and its first letter.
QString MenuTitle(const Button& menu) { return QLatin1Char('&') + ToQt(menu.Caption()); }

// Room for a result with its unit, "45.60 ozs/sqft" say.
constexpr int kResultWidth = 15;

QString Indexed(const char* name, int index) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index); }

}  // namespace

MainWindow::MainWindow(App& app, QWidget* parent) : QMainWindow(parent), app_(app) {
  CreateMenus();

  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->addLayout(CreateTitleRow(central));
  auto* middle = new QHBoxLayout;
  middle->addWidget(CreateDefineColumn(central));
  middle->addWidget(CreateMaterialColumn(central), 1);
  layout->addLayout(middle);
  layout->addLayout(CreateResults(central));
  setCentralWidget(central);
  // The core has shown the main window since start-up: it appears once it is complete.
  BindWindow(this, app_.frmTolvaneMain.frm);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The program ends only through the Exit command, which asks first and ends it through the host.
  event->ignore();
  app_.frmTolvaneMain.cmdExit.Click();
}

void MainWindow::CreateMenus() {
  FrmTolvaneMain& main = app_.frmTolvaneMain;
  QMenu* file = menuBar()->addMenu(MenuTitle(main.mnuFile));
  file->setObjectName(QStringLiteral("mnuFile"));
  AddMenuItem(file, main.mnuNew, "mnuNew", QKeySequence::New);
  AddMenuItem(file, main.Open, "Open", QKeySequence::Open);
  // There is no plain Save: every save names its file.
  AddMenuItem(file, main.mnuSaveAs, "mnuSaveAs", QKeySequence::SaveAs);
  AddMenuItem(file, main.mnuPrint, "mnuPrint", QKeySequence::Print);
  AddMenuItem(file, main.mnuExit, "mnuExit", QKeySequence::Quit);
  QMenu* tools = menuBar()->addMenu(MenuTitle(main.mnuTools));
  tools->setObjectName(QStringLiteral("mnuTools"));
  AddMenuItem(tools, main.mnuConversions, "mnuConversions", QKeySequence());
  // About is a top-level item that acts itself.
  auto* about = menuBar()->addAction(QString());
  about->setObjectName(QStringLiteral("mnuAbout"));
  BindAction(about, main.mnuAbout);
}

QLayout* MainWindow::CreateTitleRow(QWidget* parent) {
  FrmTolvaneMain& main = app_.frmTolvaneMain;
  auto* row = new QHBoxLayout;
  row->addWidget(MakeLabel(main.lbTitle, "lbTitle", parent));
  row->addWidget(MakeEntry(main.tbTitle, "tbTitle", parent), 1);
  return row;
}

QWidget* MainWindow::CreateDefineColumn(QWidget* parent) {
  FrmTolvaneMain& main = app_.frmTolvaneMain;
  auto* column = new QWidget(parent);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(MakeButton(main.cmdDefineHW, "cmdDefineHW", column));
  layout->addWidget(MakeButton(main.cmdDefineFusalage, "cmdDefineFusalage", column));
  layout->addWidget(MakeButton(main.cmdDefineWing, "cmdDefineWing", column));
  layout->addWidget(MakeButton(main.cmdDefineTail, "cmdDefineTail", column));

  auto* units = new QGroupBox(column);
  units->setObjectName(QStringLiteral("frUnits"));
  BindGroupBox(units, main.frUnits);
  auto* unitLayout = new QGridLayout(units);
  auto* imperial = new QRadioButton(units);
  imperial->setObjectName(QStringLiteral("rdImperial"));
  BindOption(imperial, main.rdImperial);
  auto* metric = new QRadioButton(units);
  metric->setObjectName(QStringLiteral("rdMetric"));
  BindOption(metric, main.rdMetric);
  unitLayout->addWidget(imperial, 0, 0);
  unitLayout->addWidget(metric, 0, 1);
  unitLayout->addWidget(MakeLabel(main.lbUnit, "lbUnit", units), 1, 0, 1, 2);
  layout->addWidget(units);
  layout->addStretch();
  return column;
}

QWidget* MainWindow::CreateMaterialColumn(QWidget* parent) {
  FrmTolvaneMain& main = app_.frmTolvaneMain;
  auto* column = new QWidget(parent);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* densities = new QGroupBox(column);
  densities->setObjectName(QStringLiteral("frDefDensity"));
  BindGroupBox(densities, main.frDefDensity);
  auto* densityLayout = new QGridLayout(densities);
  for (int i = 0; i < static_cast<int>(main.rdDensity1.size()); ++i) {
    auto* option = new QRadioButton(densities);
    option->setObjectName(Indexed("rdDensity1", i));
    BindOption(option, main.rdDensity1[static_cast<std::size_t>(i)]);
    densityLayout->addWidget(option, i, 0);
    densityLayout->addWidget(
        MakeEntry(main.tbDensityValue[static_cast<std::size_t>(i)], Indexed("tbDensityValue", i), densities), i, 1);
  }
  layout->addWidget(densities);

  auto* covering = new QGroupBox(column);
  covering->setObjectName(QStringLiteral("frCovering"));
  BindGroupBox(covering, main.frCovering);
  auto* coverLayout = new QGridLayout(covering);
  coverLayout->addWidget(MakeLabel(main.lbFusCover, "lbFusCover", covering), 0, 0);
  coverLayout->addWidget(MakeEntry(main.tbFusCover, "tbFusCover", covering), 0, 1);
  coverLayout->addWidget(MakeLabel(main.lbWingCover, "lbWingCover", covering), 1, 0);
  coverLayout->addWidget(MakeEntry(main.tbWingCover, "tbWingCover", covering), 1, 1);
  layout->addWidget(covering);
  return column;
}

QLayout* MainWindow::CreateResults(QWidget* parent) {
  FrmTolvaneMain& main = app_.frmTolvaneMain;
  auto* grid = new QGridLayout;
  const auto result = [&](Label& heading, const char* headingName, Label& value, const char* valueName, int row,
                          int column) {
    grid->addWidget(MakeLabel(heading, headingName, parent), row, column);
    QLabel* label = MakeLabel(value, valueName, parent);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(QString(kResultWidth, QLatin1Char('0'))));
    grid->addWidget(label, row, column + 1);
  };
  result(main.headTotalWeight, "headTotalWeight", main.lbTotalWeight, "lbTotalWeight", 0, 0);
  result(main.headWingArea, "headWingArea", main.lbWingArea, "lbWingArea", 0, 2);
  result(main.CGPosition, "CGPosition", main.lbCG, "lbCG", 1, 0);
  result(main.headWingLoading, "headWingLoading", main.lbWingLoading, "lbWingLoading", 1, 2);
  grid->setColumnStretch(4, 1);
  grid->addWidget(MakeButton(main.cmdExit, "cmdExit", parent), 1, 5);
  return grid;
}

}  // namespace tolvane
