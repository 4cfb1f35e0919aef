#include "gui/fuselage_editor.h"

#include <QVBoxLayout>

#include "gui/bindings.h"
#include "gui/window_parts.h"
#include "model/line_formats.h"
#include "model/windows.h"

namespace tolvane {

FuselageEditor::FuselageEditor(FrmFus& editor, QWidget* parent) : ToolWindow(editor.frm, parent) {
  auto* layout = new QVBoxLayout(this);

  auto* reference = new QHBoxLayout;
  reference->addWidget(MakeLabel(editor.lbRefPos, "lbRefPos", this));
  reference->addWidget(MakeEntry(editor.tbRefPos, "tbRefPos", this, kSheetLayout.fields[kSheetFront].width));
  reference->addStretch();
  layout->addLayout(reference);

  layout->addWidget(MakeLabel(editor.lbSheetTitle, "lbSheetTitle", this));
  layout->addWidget(MakeHeading(editor.SheetHeading, "SheetHeading", this));
  QHBoxLayout* sheetEntries = EntryRow(this);
  AddLineEntries(sheetEntries, editor, kSheetLine, this);
  // The cover flag has no visible caption; it stands at the right end of the row.
  auto* covered = new ThreeStateCheckBox(editor.chCovered, this);
  covered->setObjectName(QStringLiteral("chCovered"));
  sheetEntries->addSpacing(covered->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
  sheetEntries->addWidget(covered);
  sheetEntries->addStretch();
  layout->addLayout(sheetEntries);
  layout->addWidget(MakeList(editor.lstFusList, "lstFusList", this), 1);
  layout->addLayout(ButtonRow({{&editor.cmdFusAdd, "cmdFusAdd"},
                               {&editor.cmdFusReplace, "cmdFusReplace"},
                               {&editor.cmdFusCopy, "cmdFusCopy"},
                               {&editor.cmdFusDelete, "cmdFusDelete"},
                               {&editor.cmdClearFus, "cmdClearFus"}},
                              this));

  layout->addWidget(MakeLabel(editor.lbFormerTitle, "lbFormerTitle", this));
  layout->addWidget(MakeHeading(editor.lbFormers, "lbFormers", this));
  QHBoxLayout* formerEntries = EntryRow(this);
  AddLineEntries(formerEntries, editor, kFormerLine, this);
  formerEntries->addStretch();
  layout->addLayout(formerEntries);
  layout->addWidget(MakeList(editor.lstFormList, "lstFormList", this), 1);
  layout->addLayout(ButtonRow({{&editor.cmdFormAdd, "cmdFormAdd"},
                               {&editor.cmdFormReplace, "cmdFormReplace"},
                               {&editor.cmdFormCopy, "cmdFormCopy"},
                               {&editor.cmdFormDelete, "cmdFormDelete"},
                               {&editor.cmdClearForm, "cmdClearForm"}},
                              this));

  layout->addLayout(
      FooterRow(editor.headFusWt, editor.lbFusWt, "lbFusWt", editor.cmdCloseDefineFus, "cmdCloseDefineFus", this));
  resize(760, 600);
}

}  // namespace tolvane
