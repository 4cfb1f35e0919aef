#pragma once

#include <QByteArray>
#include <QString>

namespace tolvane {

// A finished PDF document goes onto the disk only whole: written beside its name first, forced
// onto the disk, then renamed into place in one step. A failure (a full disk, a folder that cannot
// be written) throws the Failure of the file operation that went wrong and leaves nothing behind.

// Under `path`, replacing a file of that name (one the user or the command line named).
void PlacePdfFile(const QString& path, const QByteArray& document);

// Under the first name that FreePdfName gives for `title` in `directory`, moving on to the next
// when a file takes it meanwhile; returns the name it took.
QString PlacePdfFileUnderFreeName(const QString& directory, const QString& title, const QByteArray& document);

}  // namespace tolvane
