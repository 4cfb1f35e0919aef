#include "qtprint/qt_text.h"

#include <QFile>

namespace tolvane {

QString ToQt(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

std::string FromQt(const QString& text) { return text.toLatin1().toStdString(); }

std::string SystemFileName(const std::string& name) { return QFile::encodeName(ToQt(name)).toStdString(); }

std::string TextOfFileName(const std::string& systemName) {
  return FromQt(QFile::decodeName(QByteArray::fromStdString(systemName)));
}

}  // namespace tolvane
