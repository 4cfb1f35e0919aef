#include "qtprint/fixed_font.h"

#include <QFontDatabase>

namespace tolvane {

QFont FixedPitchFont(double points) {
  static const QString family = [] {
    for (const char* preferred : {"Courier New", "Liberation Mono"})
      if (IsFixedPitchFamily(QString::fromLatin1(preferred))) return QString::fromLatin1(preferred);
    return QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
  }();
  QFont font(family);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(points);
  return font;
}

bool IsFixedPitchFamily(const QString& family) {
  return QFontDatabase::hasFamily(family) && QFontDatabase::isFixedPitch(family);
}

}  // namespace tolvane
