#pragma once

#include <QFrame>
#include <QPointer>

class QLabel;

namespace tolvane {

// A bar inside a window that says what went wrong while the user typed in it, without stopping
// the typing; it goes when a later keystroke brings no report, or with its close button.
class MessageBar : public QFrame {
  Q_OBJECT
public:
  explicit MessageBar(QWidget* parent = nullptr);

  void ShowMessage(const QString& text);
  QString Text() const;

  // The bar of a window, or null when it has none.
  static MessageBar* Of(QWidget* window);

private:
  QLabel* text_;
};

// A keystroke in an entry of a window, for as long as it is being handled: the reports it brings
// belong in that window's message bar instead of a box that would stop the typing.
class Keystroke {
public:
  explicit Keystroke(QWidget* window);
  ~Keystroke();
  Keystroke(const Keystroke&) = delete;
  Keystroke& operator=(const Keystroke&) = delete;

  // The bar of the window typed in while a keystroke is handled, or null.
  static MessageBar* Bar();
  // Shows a report of the keystroke in the bar; a keystroke's reports follow one another.
  static void Report(const QString& text);

private:
  static inline Keystroke* current_ = nullptr;
  Keystroke* outer_;
  QPointer<MessageBar> bar_;
  QString reports_;
};

}  // namespace tolvane
