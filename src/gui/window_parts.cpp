#include "gui/window_parts.h"

#include "gui/bindings.h"
#include "qtprint/fixed_font.h"

namespace tolvane {

namespace {
constexpr double kEditorFontPoints = 8.25;
// The blank that the list view leaves in front of a line's first character.
constexpr int kEntryTextMargin = 4;
}  // namespace

QFont EditorFont() { return FixedPitchFont(kEditorFontPoints); }

QLabel* MakeLabel(Label& caption, const QString& name, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  BindLabel(label, caption);
  return label;
}

QLabel* MakeHeading(Label& caption, const QString& name, QWidget* parent) {
  QLabel* label = MakeLabel(caption, name, parent);
  label->setFont(EditorFont());
  label->setIndent(kEntryTextMargin);
  return label;
}

QLineEdit* MakeEntry(TextBox& box, const QString& name, QWidget* parent, int columns) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setFont(EditorFont());
  if (columns > 0) {
    const QFontMetrics metrics(edit->font());
    edit->setFixedWidth(metrics.horizontalAdvance(QString(columns, QLatin1Char('0'))));
    edit->setTextMargins(0, 0, 0, 0);
  }
  BindLineEdit(edit, box);
  return edit;
}

QPushButton* MakeButton(Button& button, const QString& name, QWidget* parent) {
  auto* widget = new QPushButton(parent);
  widget->setObjectName(name);
  widget->setAutoDefault(false);
  BindButton(widget, button);
  return widget;
}

ComponentListView* MakeList(ComponentList& list, const QString& name, QWidget* parent) {
  auto* view = new ComponentListView(list, ComponentListView::ClickOn::Choice, parent);
  view->setObjectName(name);
  return view;
}

QHBoxLayout* ButtonRow(std::initializer_list<std::pair<Button*, const char*>> buttons, QWidget* parent) {
  auto* row = new QHBoxLayout;
  for (const auto& [button, name] : buttons) row->addWidget(MakeButton(*button, QString::fromLatin1(name), parent));
  row->addStretch();
  return row;
}

QHBoxLayout* EntryRow(QWidget*) {
  auto* row = new QHBoxLayout;
  row->setSpacing(0);
  row->setContentsMargins(kEntryTextMargin, 0, 0, 0);
  return row;
}

QHBoxLayout* FooterRow(Label& heading, Label& total, const char* totalName, Button& hide, const char* hideName,
                       QWidget* parent) {
  auto* row = new QHBoxLayout;
  row->addWidget(MakeLabel(heading, QString(), parent));
  QLabel* value = MakeLabel(total, QString::fromLatin1(totalName), parent);
  value->setFont(EditorFont());
  value->setMinimumWidth(QFontMetrics(value->font()).horizontalAdvance(QStringLiteral("000000000000")));
  row->addWidget(value);
  row->addStretch();
  row->addWidget(MakeButton(hide, QString::fromLatin1(hideName), parent));
  return row;
}

}  // namespace tolvane
