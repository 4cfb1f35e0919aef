#include "gui/unit_question.h"

#include <QMessageBox>
#include <QPushButton>

#include "model/windows.h"

namespace tolvane {

UnitChoice AskUnitChoice(QWidget* parent, bool toMetric) {
  const QString units = toMetric ? QStringLiteral("metric") : QStringLiteral("Imperial");
  QMessageBox box(QMessageBox::Question, QStringLiteral("Change Units"),
                  QStringLiteral("This model's lengths and weights are typed in the units in force. Convert every "
                                 "number to %1 units, or keep the numbers and read them in %1 units?")
                      .arg(units),
                  QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  QPushButton* convert = box.addButton(QStringLiteral("&Convert Model"), QMessageBox::AcceptRole);
  QPushButton* readOnly = box.addButton(QStringLiteral("&Only Read in %1").arg(units), QMessageBox::DestructiveRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(convert);
  box.exec();
  if (box.clickedButton() == convert) return UnitChoice::Convert;
  if (box.clickedButton() == readOnly) return UnitChoice::ReadOnly;
  return UnitChoice::Cancel;
}

bool ModelHasParts(const AircraftModel& model) {
  const ComponentList* lists[] = {&model.frmDefineHW.lstHWList, &model.frmFus.lstFusList,  &model.frmFus.lstFormList,
                                  &model.frmWing.lstSparList,   &model.frmWing.lstRibList, &model.frmTail.lstSparList,
                                  &model.frmTail.lstRibList};
  for (const ComponentList* list : lists)
    if (list->ListCount() > 0) return true;
  return false;
}

}  // namespace tolvane
