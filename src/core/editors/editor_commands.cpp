#include "editors/editor_commands.h"

#include "app/app.h"

namespace tolvane {

void WireEditorCommands(App&) {}

}  // namespace tolvane
