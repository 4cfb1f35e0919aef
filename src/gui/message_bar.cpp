#include "gui/message_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace tolvane {

MessageBar::MessageBar(QWidget* parent) : QFrame(parent), text_(new QLabel(this)) {
  setObjectName(QStringLiteral("messageBar"));
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  QPalette tinted = palette();
  tinted.setColor(QPalette::Window, QColor(255, 236, 204));
  tinted.setColor(QPalette::WindowText, Qt::black);
  setPalette(tinted);
  text_->setObjectName(QStringLiteral("messageText"));
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* close = new QToolButton(this);
  close->setObjectName(QStringLiteral("messageClose"));
  close->setText(QStringLiteral("\u00d7"));
  close->setAutoRaise(true);
  close->setAccessibleName(QStringLiteral("Close message"));
  close->setFocusPolicy(Qt::NoFocus);
  connect(close, &QToolButton::clicked, this, &QWidget::hide);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(6, 2, 2, 2);
  layout->addWidget(text_, 1);
  layout->addWidget(close, 0, Qt::AlignTop);
  hide();
}

void MessageBar::ShowMessage(const QString& text) {
  text_->setText(text);
  setAccessibleDescription(text);
  show();
}

QString MessageBar::Text() const { return isVisible() ? text_->text() : QString(); }

MessageBar* MessageBar::Of(QWidget* window) { return window ? window->findChild<MessageBar*>() : nullptr; }

Keystroke::Keystroke(QWidget* window) : outer_(current_), bar_(MessageBar::Of(window)) { current_ = this; }

// A keystroke that brought no report has mended what the bar spoke of.
Keystroke::~Keystroke() {
  current_ = outer_;
  if (bar_ && reports_.isEmpty()) bar_->hide();
}

MessageBar* Keystroke::Bar() { return current_ ? current_->bar_.data() : nullptr; }

void Keystroke::Report(const QString& text) {
  if (!current_ || !current_->bar_) return;
  // One keystroke may meet the same fault at every part of a line: each is said once, and a
  // long run of faults is cut short.
  constexpr int kMostReports = 4;
  QString& reports = current_->reports_;
  const QStringList said = reports.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (said.contains(text) || said.size() > kMostReports) return;
  if (!reports.isEmpty()) reports += QLatin1Char('\n');
  reports += said.size() == kMostReports ? QStringLiteral("...") : text;
  current_->bar_->ShowMessage(reports);
}

}  // namespace tolvane
