#pragma once

#include <QObject>

namespace tolvane {

// Keeps Alt with a letter from ever typing that letter. A menu that claims the key has its
// shortcut run before any widget sees the key; a key that nothing claims reaches the guard, which
// drops it instead of letting the focused box or list take the letter as typing.
class AltLetterGuard : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tolvane
