#include "gui/model_opening.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>

#include "app/app.h"
#include "file/document_commands.h"

namespace tolvane {

void OpenModelFromArguments(App& app, const QStringList& arguments) {
  if (arguments.size() < 2) return;
  OpenModelFile(app.session, QFile::encodeName(arguments.at(1)).toStdString());
}

QString DroppedModelFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return {};
}

}  // namespace tolvane
