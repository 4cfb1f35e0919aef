#pragma once

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <initializer_list>
#include <utility>

#include "gui/component_list_view.h"
#include "model/controls.h"
#include "model/line_formats.h"

namespace tolvane {

// The pieces the windows are built from, each bound to its control and named after it, so that a
// widget is found by the name of its control.

// The font of the editors' headings and entries, so that they line up with the list columns.
QFont EditorFont();

QLabel* MakeLabel(Label& caption, const QString& name, QWidget* parent);
// A heading in the lists' font, its blanks keeping the columns over the list.
QLabel* MakeHeading(Label& caption, const QString& name, QWidget* parent);
// The density entry ends its row and may be filled to its column's last character: it gets one
// character more, past the end of the list's columns.
inline constexpr int kLastEntrySlack = 1;

// An entry as wide as the given number of characters of the editors' font (0: its natural width).
QLineEdit* MakeEntry(TextBox& box, const QString& name, QWidget* parent, int columns = 0);
QPushButton* MakeButton(Button& button, const QString& name, QWidget* parent);
ComponentListView* MakeList(ComponentList& list, const QString& name, QWidget* parent);
// A row of buttons, left-aligned.
QHBoxLayout* ButtonRow(std::initializer_list<std::pair<Button*, const char*>> buttons, QWidget* parent);
// A row of entries with no gaps, so that each stands over its column of the list.
QHBoxLayout* EntryRow(QWidget* parent);
// Adds an entry for every field of a line kind to such a row, each as wide as its column.
template <typename Editor, std::size_t N>
void AddLineEntries(QHBoxLayout* row, Editor& editor, const LineKind<Editor, N>& kind, QWidget* parent) {
  for (std::size_t i = 0; i < N; ++i) {
    const LineField<Editor>& field = kind.fields[i];
    const int slack = i + 1 == N ? kLastEntrySlack : 0;
    row->addWidget(MakeEntry(editor.*field.entry, QString::fromLatin1(field.name), parent, field.column.width + slack));
  }
}
// The bottom of an editor: the weight total at the lower left, Hide Form at the lower right.
QHBoxLayout* FooterRow(Label& heading, Label& total, const char* totalName, Button& hide, const char* hideName,
                       QWidget* parent);

}  // namespace tolvane
