#include "gui/conversions_window.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "gui/bindings.h"
#include "gui/window_parts.h"
#include "model/windows.h"

namespace tolvane {

namespace {

constexpr int kBoxColumns = 12;
// The widest a heading may grow to on a unit switch, in characters of its font, so that the window
// keeps its size.
constexpr int kHeadingColumns = 100;
constexpr int kHeadingGap = 2;

// A heading in the fixed-pitch font over a row of boxes, each box centred under its words of the
// heading: the heading's words are shared out evenly among the boxes, so that "Width  in" stands
// over the first box and "Length  in" over the second. The boxes follow the heading when its
// caption changes, and each is named after its words for a screen reader.
class HeadedBoxes : public QWidget {
public:
  HeadedBoxes(QLabel* heading, std::vector<QWidget*> boxes, QWidget* parent)
      : QWidget(parent), heading_(heading), boxes_(std::move(boxes)) {
    heading_->setParent(this);
    for (QWidget* box : boxes_) box->setParent(this);
    const int width = heading_->indent() +
                      QFontMetrics(heading_->font()).horizontalAdvance(QString(kHeadingColumns, QLatin1Char('0')));
    int height = 0;
    for (QWidget* box : boxes_) height = std::max(height, box->sizeHint().height());
    setFixedSize(width, heading_->sizeHint().height() + kHeadingGap + height);
  }

  // Places the boxes under the heading's present caption.
  void Arrange() {
    const QString text = heading_->text();
    struct Word {
      int start;
      int end;
    };
    std::vector<Word> words;
    for (int i = 0; i < text.size(); ++i) {
      if (text[i] == QLatin1Char(' ')) continue;
      const int start = i;
      while (i < text.size() && text[i] != QLatin1Char(' ')) ++i;
      words.push_back({start, i});
    }
    const double charWidth = QFontMetricsF(heading_->font()).horizontalAdvance(QLatin1Char('0'));
    const int left = heading_->indent() + heading_->contentsMargins().left();
    const std::size_t perBox = std::max<std::size_t>(words.size() / boxes_.size(), 1);
    heading_->setGeometry(0, 0, width(), heading_->sizeHint().height());
    const int top = heading_->height() + kHeadingGap;
    int nextFree = 0;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      QWidget* box = boxes_[i];
      const std::size_t first = std::min(i * perBox, words.size() - 1);
      const std::size_t last = std::min(first + perBox, words.size()) - 1;
      const double middle = left + charWidth * (words[first].start + words[last].end) / 2.0;
      const int x = std::max(nextFree, static_cast<int>(middle - box->width() / 2.0));
      box->move(x, top);
      nextFree = x + box->width();
      box->setAccessibleName(text.mid(words[first].start, words[last].end - words[first].start).simplified());
    }
  }

protected:
  void resizeEvent(QResizeEvent*) override { Arrange(); }

private:
  QLabel* heading_;
  std::vector<QWidget*> boxes_;
};

HeadedBoxes* MakeHeadedBoxes(Label& caption, const QString& name, std::vector<QWidget*> boxes, QWidget* parent) {
  QLabel* heading = MakeHeading(caption, name, parent);
  auto* row = new HeadedBoxes(heading, std::move(boxes), parent);
  SubscribeWhileAlive(row, caption, [row] { row->Arrange(); });
  row->Arrange();
  return row;
}

}  // namespace

ConversionsWindow::ConversionsWindow(FrmConversions& tool, QWidget* parent) : ToolWindow(tool.frm, parent) {
  auto* layout = new QVBoxLayout(ScrollingBody());
  auto* rows = new QGridLayout;
  Label* headings[] = {&tool.lbinchcm, &tool.Label1, &tool.Label2, &tool.Label3};
  for (int i = 0; i < 4; ++i) {
    const auto at = static_cast<std::size_t>(i);
    rows->addWidget(MakeHeadedBoxes(*headings[at], ObjectName(tool, *headings[at]),
                                    {MakeEntry(tool, tool.tbLeft[at], this, kBoxColumns),
                                     MakeEntry(tool, tool.tbRight[at], this, kBoxColumns)},
                                    this),
                    i, 0);
  }
  rows->setColumnStretch(1, 1);
  rows->addWidget(MakeButton(tool, tool.cmdHide, this), 3, 2, Qt::AlignBottom);
  layout->addLayout(rows);

  std::vector<QWidget*> calculator;
  for (int i = 0; i < 4; ++i)
    calculator.push_back(MakeEntry(tool, tool.tbCalcDens[static_cast<std::size_t>(i)], this, kBoxColumns));
  // The result stands under the last words of the heading, with "    =" in front of it.
  auto* result = new QWidget(this);
  auto* resultRow = new QHBoxLayout(result);
  resultRow->setContentsMargins(0, 0, 0, 0);
  resultRow->setSpacing(0);
  resultRow->addWidget(MakeHeading(tool, tool.lbEquals, result));
  QLabel* density = MakeHeading(tool, tool.lbDensity, result);
  density->setMinimumWidth(density->fontMetrics().horizontalAdvance(QString(kBoxColumns, QLatin1Char('0'))));
  resultRow->addWidget(density);
  result->setFixedSize(result->sizeHint());
  calculator.push_back(result);
  layout->addWidget(MakeHeadedBoxes(tool.lbCalcDensity, ObjectName(tool, tool.lbCalcDensity), calculator, this));
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace tolvane
