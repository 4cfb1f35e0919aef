#include "gui/keyboard.h"

#include <QKeyEvent>

namespace tolvane {

bool AltLetterGuard::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<const QKeyEvent*>(event);
  // Alt with Control is AltGr on some keyboards, which types characters of its own.
  const Qt::KeyboardModifiers modifiers = key->modifiers();
  if (!(modifiers & Qt::AltModifier) || (modifiers & Qt::ControlModifier)) return false;
  const QString text = key->text();
  return !text.isEmpty() && text.front().isPrint();
}

}  // namespace tolvane
