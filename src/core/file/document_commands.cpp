#include "file/document_commands.h"

#include "app/app.h"

namespace tolvane {

void WireDocumentCommands(App&) {}

void ChooseDirectory(App&, const std::string&) {}

}  // namespace tolvane
