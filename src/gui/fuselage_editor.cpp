#include "gui/fuselage_editor.h"

#include <QVBoxLayout>

#include "gui/bindings.h"
#include "gui/window_parts.h"
#include "model/line_formats.h"
#include "model/windows.h"

namespace tolvane {

FuselageEditor::FuselageEditor(FrmFus& editor, FrmTolvaneMain& main, QWidget* parent) : ToolWindow(editor.frm, parent) {
  auto* layout = new QVBoxLayout(this);

  auto* reference = new QHBoxLayout;
  QLabel* referenceLabel = MakeLabel(editor.lbRefPos, "lbRefPos", this);
  QLineEdit* referenceBox = MakeEntry(editor.tbRefPos, "tbRefPos", this, kSheetLayout.fields[kSheetFront].width);
  referenceLabel->setBuddy(referenceBox);
  reference->addWidget(referenceLabel);
  reference->addWidget(referenceBox);
  reference->addStretch();
  layout->addLayout(reference);

  const auto& sheet = kSheetLayout.fields;
  layout->addWidget(MakeLabel(editor.lbSheetTitle, "lbSheetTitle", this));
  layout->addWidget(MakeHeading(editor.SheetHeading, "SheetHeading", this));
  EntryColumns sheetEntries(this);
  sheetEntries.Add(editor.tbFusName, "tbFusName", sheet[kSheetName].width, "Sheet Name");
  sheetEntries.Add(editor.tbFusNum, "tbFusNum", sheet[kSheetNum].width, "Sheet Num");
  sheetEntries.Add(editor.tbFusFront, "tbFusFront", sheet[kSheetFront].width, "Sheet Front");
  sheetEntries.Add(editor.tbFusback, "tbFusback", sheet[kSheetBack].width, "Sheet Back");
  sheetEntries.Add(editor.tbFusFrHt, "tbFusFrHt", sheet[kSheetFrontHt].width, "Sheet Front Ht");
  sheetEntries.Add(editor.tbFusBackHt, "tbFusBackHt", sheet[kSheetBackHt].width, "Sheet Back Ht");
  sheetEntries.Add(editor.tbFusThick, "tbFusThick", sheet[kSheetThick].width, "Sheet Thick");
  sheetEntries.Add(editor.tbFusDensity, "tbFusDensity", sheet[kSheetDensity].width + kLastEntrySlack, "Sheet Density");
  // The cover flag has no visible caption; it stands at the right end of the row.
  auto* covered = new ThreeStateCheckBox(editor.chCovered, this);
  covered->setObjectName(QStringLiteral("chCovered"));
  covered->setAccessibleName(QStringLiteral("Sheet Cover"));
  sheetEntries.Row()->addSpacing(covered->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
  sheetEntries.Row()->addWidget(covered);
  sheetEntries.Row()->addStretch();
  layout->addLayout(sheetEntries.Row());
  layout->addWidget(
      MakeList(editor.lstFusList, "lstFusList", this, ToQt(editor.lbSheetTitle.Caption()), &editor.cmdFusDelete), 1);
  layout->addLayout(ButtonRow({{&editor.cmdFusAdd, "cmdFusAdd"},
                               {&editor.cmdFusReplace, "cmdFusReplace"},
                               {&editor.cmdFusCopy, "cmdFusCopy"},
                               {&editor.cmdFusDelete, "cmdFusDelete"},
                               {&editor.cmdClearFus, "cmdClearFus"}},
                              this));

  const auto& former = kFormerLayout.fields;
  layout->addWidget(MakeLabel(editor.lbFormerTitle, "lbFormerTitle", this));
  layout->addWidget(MakeHeading(editor.lbFormers, "lbFormers", this));
  EntryColumns formerEntries(this);
  formerEntries.Add(editor.tbFormName, "tbFormName", former[kFormName].width, "Former Name");
  formerEntries.Add(editor.tbFormNum, "tbFormNum", former[kFormNum].width, "Former Num");
  formerEntries.Add(editor.tbFormPos, "tbFormPos", former[kFormPos].width, "Former Pos");
  formerEntries.Add(editor.tbFormWidth, "tbFormWidth", former[kFormWidth].width, "Former Width");
  formerEntries.Add(editor.tbFormHeight, "tbFormHeight", former[kFormHeight].width, "Former Height");
  formerEntries.Add(editor.tbFormThick, "tbFormThick", former[kFormThick].width, "Former Thick");
  formerEntries.Add(editor.tbFormDensity, "tbFormDensity", former[kFormDensity].width + kLastEntrySlack,
                    "Former Density");
  formerEntries.Row()->addStretch();
  layout->addLayout(formerEntries.Row());
  layout->addWidget(
      MakeList(editor.lstFormList, "lstFormList", this, ToQt(editor.lbFormerTitle.Caption()), &editor.cmdFormDelete),
      1);
  layout->addLayout(ButtonRow({{&editor.cmdFormAdd, "cmdFormAdd"},
                               {&editor.cmdFormReplace, "cmdFormReplace"},
                               {&editor.cmdFormCopy, "cmdFormCopy"},
                               {&editor.cmdFormDelete, "cmdFormDelete"},
                               {&editor.cmdClearForm, "cmdClearForm"}},
                              this));

  layout->addLayout(FooterRow(editor.headFusWt, editor.lbFusWt, "lbFusWt", main, editor.cmdCloseDefineFus,
                              "cmdCloseDefineFus", this));
  resize(760, 600);
}

}  // namespace tolvane
