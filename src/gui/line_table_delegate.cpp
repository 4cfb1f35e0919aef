#include "gui/line_table_delegate.h"

#include <QApplication>
#include <QListView>
#include <QPainter>

#include "qtprint/qt_text.h"

namespace tolvane {

namespace {
// The blank that the list view leaves in front of a line's first character.
constexpr int kTextMargin = 4;
constexpr int kCellPadding = 2;
}  // namespace

std::vector<LineColumn> CalculatedColumns(int baseLength) {
  std::vector<LineColumn> columns;
  for (int i = 0; i < kContributionColumns; ++i)
    columns.push_back({ContributionStart(baseLength, i), kContributionWidth, true, true});
  return columns;
}

LineTableDelegate::LineTableDelegate(std::vector<LineColumn> columns, QObject* parent)
    : QStyledItemDelegate(parent), columns_(std::move(columns)) {}

void LineTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem panel = option;
  initStyleOption(&panel, index);
  const QString line = panel.text;
  panel.text.clear();
  const QWidget* widget = option.widget;
  QStyle* style = widget ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &panel, painter, widget);

  const bool selected = option.state.testFlag(QStyle::State_Selected);
  const QPalette& palette = option.palette;
  const double charWidth = QFontMetricsF(option.font).horizontalAdvance(QLatin1Char('0'));
  painter->save();
  painter->setFont(option.font);
  for (const LineColumn& column : columns_) {
    const QRectF cell(option.rect.left() + kTextMargin + charWidth * (column.start - 1), option.rect.top(),
                      charWidth * column.width, option.rect.height());
    if (column.calculated && !selected) painter->fillRect(cell, palette.color(QPalette::AlternateBase).darker(104));
    const QString text = line.mid(column.start - 1, column.width).trimmed();
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    // A density may be a material's name: words stand at the left of their cell, and a text that
    // fills its cell is never cut.
    const bool number = column.number && !text.isEmpty() && !text.front().isLetter();
    const bool full = text.size() >= column.width;
    const Qt::Alignment align = (number && !full ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    painter->drawText(full ? cell : cell.adjusted(kCellPadding, 0, -kCellPadding, 0), align, text);
    // A faint rule ends each cell.
    painter->setPen(palette.color(QPalette::Mid));
    painter->drawLine(QPointF(cell.right(), cell.top()), QPointF(cell.right(), cell.bottom()));
  }
  // Whatever lies past the last column (an edited file may hold more) is shown as it is.
  const LineColumn& last = columns_.back();
  const int end = last.start - 1 + last.width;
  if (line.size() > end) {
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRectF(option.rect.left() + kTextMargin + charWidth * end, option.rect.top(), option.rect.width(),
                             option.rect.height()),
                      Qt::AlignLeft | Qt::AlignVCenter, line.mid(end));
  }
  painter->restore();
}

QListView* ShowAsTable(QListView* view, std::vector<LineColumn> columns) {
  view->setItemDelegate(new LineTableDelegate(std::move(columns), view));
  return view;
}

}  // namespace tolvane
