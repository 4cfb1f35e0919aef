#include "gui/hardware_editor.h"

#include <QVBoxLayout>

#include "gui/window_parts.h"
#include "model/line_formats.h"
#include "model/windows.h"

namespace tolvane {

HardwareEditor::HardwareEditor(FrmDefineHW& editor, QWidget* parent) : ToolWindow(editor.frm, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(MakeHeading(editor.lbListHead, "lbListHead", this));
  QHBoxLayout* entries = EntryRow(this);
  AddLineEntries(entries, editor, kHardwareLine, this);
  entries->addStretch();
  layout->addLayout(entries);
  layout->addWidget(MakeList(editor.lstHWList, "lstHWList", this), 1);
  layout->addLayout(ButtonRow({{&editor.cmdHWAdd, "cmdHWAdd"},
                               {&editor.cmdHWReplace, "cmdHWReplace"},
                               {&editor.cmdHWCopy, "cmdHWCopy"},
                               {&editor.cmdHWDelete, "cmdHWDelete"},
                               {&editor.cmdClearHW, "cmdClearHW"}},
                              this));
  layout->addLayout(
      FooterRow(editor.headHWWt, editor.lbHWWt, "lbHWWt", editor.cmdCloseDefineHW, "cmdCloseDefineHW", this));
  resize(560, 380);
}

}  // namespace tolvane
