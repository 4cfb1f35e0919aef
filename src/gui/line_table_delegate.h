#pragma once

#include <QStyledItemDelegate>
#include <vector>

#include "model/line_formats.h"

class QListView;

namespace tolvane {

// One column of a list's lines: where it stands in the line (from 1), whether it holds a number
// (shown right-aligned) and whether the program works it out (shown set apart).
struct LineColumn {
  int start;
  int width;
  bool number;
  bool calculated;
};

// Shows each line of a component list as a row of a table: the line's fixed columns split into
// cells under the list's heading, numbers right-aligned in their cells, the worked-out weight, share
// and CG move on a shaded ground. The line itself, which is saved, printed and scripted, stays as
// it is: only its look changes.
class LineTableDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  LineTableDelegate(std::vector<LineColumn> columns, QObject* parent);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
  std::vector<LineColumn> columns_;
};

// The three worked-out columns after a line's base length.
std::vector<LineColumn> CalculatedColumns(int baseLength);
// The columns of a line kind's fields.
template <typename Editor, std::size_t N>
std::vector<LineColumn> FieldColumns(const LineKind<Editor, N>& kind) {
  std::vector<LineColumn> columns;
  for (const LineField<Editor>& field : kind.fields)
    columns.push_back({field.column.start, field.column.width, field.quantity != Quantity::Text, false});
  return columns;
}
// The columns of a line kind's fields, then the worked-out columns.
template <typename Editor, std::size_t N>
std::vector<LineColumn> LineColumns(const LineKind<Editor, N>& kind) {
  std::vector<LineColumn> columns = FieldColumns(kind);
  for (const LineColumn& column : CalculatedColumns(kind.baseLength)) columns.push_back(column);
  return columns;
}

// Gives a list view the table look over the given columns; returns the view.
QListView* ShowAsTable(QListView* view, std::vector<LineColumn> columns);

}  // namespace tolvane
