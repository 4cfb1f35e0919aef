#pragma once

#include <QString>
#include <string>

namespace tolvane {

// The program's texts hold one byte per character, Latin-1, so that every character takes one
// column of a line and one byte of a model file. Every text crosses between the program and Qt
// through these two; a character beyond Latin-1 becomes '?'.
QString ToQt(const std::string& text);
std::string FromQt(const QString& text);

// A file name as the file system spells it (UTF-8 on Linux) for a name in the program's text,
// and back.
std::string SystemFileName(const std::string& name);
std::string TextOfFileName(const std::string& systemName);

}  // namespace tolvane
